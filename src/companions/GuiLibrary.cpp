// SPDX-License-Identifier: MIT
#include "companions/GuiLibrary.h"

#include "platform/BinaryFolders.h"
#include "platform/DynamicLibrary.h"

#include <string>

namespace qv::companions {

namespace {

GuiShowDialogFn loadGuiLibrary() {
    const std::string folder = platform::moduleFolder();
    if (folder.empty())
        return nullptr;
    const std::string fileName = std::string(kGuiLibraryBaseName) + '.' + platform::kLibraryExtension;
    const platform::LibraryModule library = platform::openLibraryInFolder(folder, fileName);
    if (library == nullptr)
        return nullptr;
    auto* const entry =
        reinterpret_cast<GuiShowDialogFn>(platform::resolveSymbol(library, kGuiShowDialogSymbol));
    if (entry == nullptr)
        platform::closeLibrary(library); // a library that is not ours is not kept
    return entry;
}

} // namespace

GuiShowDialogFn guiShowDialogFunction() {
    // Tried once: a missing library stays missing for the process, and a loaded one stays loaded.
    static const GuiShowDialogFn entry = loadGuiLibrary();
    return entry;
}

} // namespace qv::companions
