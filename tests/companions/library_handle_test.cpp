// The library handle against a library every Linux system has, opened by bare name.
#include "companions/LibraryHandle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qv::companions::LibraryHandle;

void expectReset(const LibraryHandle& handle) {
    EXPECT_EQ(handle.module(), nullptr);
    EXPECT_FALSE(handle.owned());
    EXPECT_EQ(handle.path(), "");
    EXPECT_EQ(handle.lastError(), 0U);
}

TEST(LibraryHandleTest, OpensResolvesAndCloses) {
    LibraryHandle handle;
    expectReset(handle);
    ASSERT_TRUE(handle.open("libc", "so.6")) << "the given extension is used as it is";
    EXPECT_NE(handle.module(), nullptr);
    EXPECT_TRUE(handle.owned());
    EXPECT_EQ(handle.path(), "libc.so.6");

    EXPECT_NE(handle.resolve("malloc"), nullptr);
    EXPECT_EQ(handle.lastError(), 0U);
    EXPECT_EQ(handle.resolve("qv_no_such_symbol"), nullptr);
    EXPECT_NE(handle.lastError(), 0U);
    EXPECT_NE(handle.lastErrorText(), "");

    handle.close();
    EXPECT_EQ(handle.module(), nullptr);
    EXPECT_FALSE(handle.owned());
    EXPECT_EQ(handle.resolve("malloc"), nullptr);
}

TEST(LibraryHandleTest, FailedOpenLeavesHandleReset) {
    const std::string tooLong(LibraryHandle::kPathCapacity, 'x');
    struct Attempt {
        std::string baseName;
        const char* extension;
    };
    for (const Attempt& attempt :
         {Attempt{"qv_no_such_library", nullptr}, Attempt{"/lib/x86_64-linux-gnu/libc", "so.6"},
          Attempt{"", "so"}, Attempt{tooLong, "so"}}) {
        LibraryHandle handle;
        ASSERT_TRUE(handle.open("libc", "so.6"));
        const bool opened = attempt.extension != nullptr ? handle.open(attempt.baseName, attempt.extension)
                                                         : handle.open(attempt.baseName);
        EXPECT_FALSE(opened) << attempt.baseName.substr(0, 40);
        expectReset(handle);
    }
}

} // namespace
