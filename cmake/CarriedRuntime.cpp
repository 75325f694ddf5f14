// SPDX-License-Identifier: MIT
// Built into a library that carries its own C++ runtime. That runtime reserves, when the library is
// loaded, a buffer for exceptions thrown while memory is short, and keeps it for the process: in a library
// a host may load and unload again, every unload would lose it. It is released when the library unloads.

namespace __gnu_cxx {
// The runtime's own release of that buffer (the one memory checkers call at exit).
void __freeres() noexcept;
} // namespace __gnu_cxx

namespace {

struct ReleaseAtUnload {
    ReleaseAtUnload() = default;
    ReleaseAtUnload(const ReleaseAtUnload&) = delete;
    ReleaseAtUnload& operator=(const ReleaseAtUnload&) = delete;
    ~ReleaseAtUnload() { __gnu_cxx::__freeres(); }
};

const ReleaseAtUnload releaseAtUnload;

} // namespace
