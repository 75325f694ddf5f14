// SPDX-License-Identifier: MIT
#include "platform/ProgramArguments.h"
#include "platform/WindowsText.h"

#include <windows.h>

#include <shellapi.h>

namespace qv::platform {

std::vector<std::string> programArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
    std::vector<std::string> arguments;
    for (int index = 1; index < count; ++index)
        // A name that is not valid UTF-16 cannot be a file anyone opens; it stays visible, replaced.
        arguments.push_back(windows::utf8FromUtf16(wide[index]).value_or("\xEF\xBF\xBD"));
    LocalFree(wide);
    return arguments;
}

void useUtf8Console() {
    SetConsoleOutputCP(CP_UTF8);
}

} // namespace qv::platform
