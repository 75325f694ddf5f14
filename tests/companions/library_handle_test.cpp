// SPDX-License-Identifier: MIT
// The library handle against a library every system has, opened by bare name.
#include "companions/LibraryHandle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qv::companions::LibraryHandle;

// The system's C library (Linux) or its kernel interface (Windows), and a function it exports.
#ifdef _WIN32
constexpr const char* kSystemLibrary = "kernel32";
constexpr const char* kSystemExtension = "DLL";
constexpr const char* kSystemLibraryPath = "C:\\Windows\\System32\\kernel32";
constexpr const char* kSystemFunction = "GetProcAddress";
#else
constexpr const char* kSystemLibrary = "libc";
constexpr const char* kSystemExtension = "so.6";
constexpr const char* kSystemLibraryPath = "/lib/x86_64-linux-gnu/libc";
constexpr const char* kSystemFunction = "malloc";
#endif
// The handle joins name and extension with a dot, so on Linux "libc" and "so.6" must come back
// from path() as "libc.so.6".
const std::string kSystemFile = std::string(kSystemLibrary) + "." + kSystemExtension;

// The state of a handle before its first open, which a failed open must bring back in full:
// module, ownership, path and last error.
void expectReset(const LibraryHandle& handle) {
    EXPECT_EQ(handle.module(), nullptr);
    EXPECT_FALSE(handle.owned());
    EXPECT_EQ(handle.path(), "");
    EXPECT_EQ(handle.lastError(), 0U);
}

TEST(LibraryHandleTest, OpensResolvesAndCloses) {
    LibraryHandle handle;
    expectReset(handle);
    ASSERT_TRUE(handle.open(kSystemLibrary, kSystemExtension)) << "the given extension is used as it is";
    EXPECT_NE(handle.module(), nullptr);
    EXPECT_TRUE(handle.owned());
    EXPECT_EQ(handle.path(), kSystemFile);

    EXPECT_NE(handle.resolve(kSystemFunction), nullptr);
    EXPECT_EQ(handle.lastError(), 0U);
    // This lookup comes after one that left the error at 0, so the non-zero error below can only
    // stem from the missing name.
    EXPECT_EQ(handle.resolve("qv_no_such_symbol"), nullptr);
    EXPECT_NE(handle.lastError(), 0U);
    EXPECT_NE(handle.lastErrorText(), "");

    handle.close();
    EXPECT_EQ(handle.module(), nullptr);
    EXPECT_FALSE(handle.owned());
    // The same name resolved before the close, so a null result here shows that the handle no
    // longer looks into the old module.
    EXPECT_EQ(handle.resolve(kSystemFunction), nullptr);
}

TEST(LibraryHandleTest, FailedOpenLeavesHandleReset) {
    // The name alone takes up the whole path capacity, which leaves no room for the dot and the
    // extension.
    const std::string tooLong(LibraryHandle::kPathCapacity, 'x');
    struct Attempt {
        std::string baseName;
        const char* extension;
    };
    for (const Attempt& attempt :
         {Attempt{"qv_no_such_library", nullptr}, Attempt{kSystemLibraryPath, kSystemExtension},
          Attempt{"", kSystemExtension}, Attempt{tooLong, kSystemExtension}}) {
        LibraryHandle handle;
        // Opening a real library first gives the failing open something to clear; on a fresh
        // handle expectReset would pass without any reset.
        ASSERT_TRUE(handle.open(kSystemLibrary, kSystemExtension));
        // A null extension selects the one-argument open, so that form's failure is covered too.
        const bool opened = attempt.extension != nullptr ? handle.open(attempt.baseName, attempt.extension)
                                                         : handle.open(attempt.baseName);
        EXPECT_FALSE(opened) << attempt.baseName.substr(0, 40);
        expectReset(handle);
    }
}

} // namespace
