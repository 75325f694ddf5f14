// SPDX-License-Identifier: MIT
#include "MediaLibrary.h"

#include <cstdio>
#include <string>

namespace avcconfig {

// Opens the media library at run time and fills a table of pointers to its functions, which
// callers reach through functions(). load must have returned true before the table is used, since
// a failure leaves some or all pointers null. The destructor closes the module, so this object
// must outlive every use of the pointers.
MediaLibrary::~MediaLibrary() {
    qv::platform::closeLibrary(module_);
}

bool MediaLibrary::load() {
    const std::string file = std::string(QV_MEDIA_LIBRARY_NAME) + "." + qv::platform::kLibraryExtension;
    // By name: the system finds it through this program's RUNPATH, as it finds the module.
    module_ = qv::platform::openLibrary(file);
    if (module_ == nullptr) {
        const std::string reason = qv::platform::lastLoaderError().text;
        std::fprintf(stderr, "avcconfig: cannot load the media library %s (it is built on Linux only)%s%s\n",
                     file.c_str(), reason.empty() ? "" : ": ", reason.c_str());
        return false;
    }
    MediaFunctions& f = functions_;
    // The chain stops at the first missing function, so one message is printed and the later slots
    // stay null. The module remains open until the destructor.
    return resolve(f.inputOpen, QV_MEDIA_INPUT_OPEN_SYMBOL) &&
           resolve(f.inputRead, QV_MEDIA_INPUT_READ_SYMBOL) &&
           resolve(f.inputClose, QV_MEDIA_INPUT_CLOSE_SYMBOL) &&
           resolve(f.outputOpen, QV_MEDIA_OUTPUT_OPEN_SYMBOL) &&
           resolve(f.outputWrite, QV_MEDIA_OUTPUT_WRITE_SYMBOL) &&
           resolve(f.outputFinish, QV_MEDIA_OUTPUT_FINISH_SYMBOL) &&
           resolve(f.outputClose, QV_MEDIA_OUTPUT_CLOSE_SYMBOL) &&
           resolve(f.demuxOpen, QV_MEDIA_DEMUX_OPEN_SYMBOL) &&
           resolve(f.demuxRead, QV_MEDIA_DEMUX_READ_SYMBOL) &&
           resolve(f.demuxClose, QV_MEDIA_DEMUX_CLOSE_SYMBOL);
}

template <typename Function>
bool MediaLibrary::resolve(Function& slot, const char* symbol) {
    // The slot's own type decides the cast, and nothing checks it against the library. Each slot
    // must therefore be paired with the symbol of the same function.
    slot = reinterpret_cast<Function>(qv::platform::resolveSymbol(module_, symbol));
    if (slot == nullptr)
        std::fprintf(stderr, "avcconfig: the media library %s.%s has no function %s\n", QV_MEDIA_LIBRARY_NAME,
                     qv::platform::kLibraryExtension, symbol);
    return slot != nullptr;
}

} // namespace avcconfig
