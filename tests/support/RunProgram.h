/* SPDX-License-Identifier: MIT */
#pragma once
// Runs a built program with arguments, as a user starts it, and gives its exit status and output.

#include "support/TempFolder.h"

#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace qv::testing {

struct ProgramResult {
    int status = -1; // the exit status; -1 when the program did not start or did not end by itself
    std::string out; // both with the system's text line breaks as LF
    std::string err;
};

// The file name of a program the build makes.
inline std::string programFile(const std::string& baseName) {
#ifdef _WIN32
    return baseName + ".exe";
#else
    return baseName;
#endif
}

#ifdef _WIN32
// One argument as the C runtime's command-line parser reads it back.
inline std::wstring quotedArgument(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

inline std::wstring wideText(const std::string& utf8) {
    std::wstring wide(utf8.size() + 1, L'\0');
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), int(wide.size()));
    wide.resize(std::size_t(length > 0 ? length : 0));
    return wide;
}
#else
inline std::string quotedArgument(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
#endif

// The program's output goes to files in `scratch`, so a long output never blocks it.
inline ProgramResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                                const TempFolder& scratch) {
    const std::string outPath = scratch.file("program.out");
    const std::string errPath = scratch.file("program.err");
    ProgramResult result;
#ifdef _WIN32
    std::wstring commandLine = quotedArgument(wideText(program));
    for (const std::string& argument : arguments)
        commandLine += L" " + quotedArgument(wideText(argument));
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const auto createOutput = [&](const std::string& path) {
        return CreateFileW(wideText(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE out = createOutput(outPath);
    HANDLE err = createOutput(errPath);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code))
            result.status = int(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(out);
    CloseHandle(err);
#else
    std::string command = quotedArgument(program);
    for (const std::string& argument : arguments)
        command += " " + quotedArgument(argument);
    command += " </dev/null >" + quotedArgument(outPath) + " 2>" + quotedArgument(errPath);
    const int status = std::system(command.c_str());
    result.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    result.out = withLfLineBreaks(readFile(outPath));
    result.err = withLfLineBreaks(readFile(errPath));
    return result;
}

} // namespace qv::testing
