// SPDX-License-Identifier: MIT
// The importer library's two C entry points. Nothing is thrown across them and nothing is printed.

#include "DvdInfoFile.h"
#include "DvdInfoImport.h"
#include "StreamInfoText.h"
#include "StreamProbe.h"

#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

namespace {

using namespace qv::importer;

// The struct of this header's first version: no caller can know less.
constexpr uint32_t kFirstVersionSize = MPEGIN_INFO_FIRST_SIZE;
// The reason text must end exactly where the first version ends. A field inserted before it would
// shift the layout older callers were built with, and this stops the build.
static_assert(offsetof(MpegInStreamInfo, reason) + sizeof(MpegInStreamInfo::reason) == kFirstVersionSize);

// Clearing the whole struct empties its texts and also its padding, which copyOut hands over byte
// by byte. The fields set afterwards carry explicit markers for unknown.
void fillUnknown(MpegInStreamInfo& info) {
    std::memset(&info, 0, sizeof info);
    info.size = sizeof info;
    info.scan = MPEGIN_SCAN_UNKNOWN;
    info.field_order = MPEGIN_FIELDS_UNKNOWN;
    info.pulldown = MPEGIN_PULLDOWN_UNKNOWN;
    info.chroma_format = MPEGIN_CHROMA_UNKNOWN;
    info.duration_ms = -1;
    info.bit_rate = -1;
}

// Hands back as much of `full` as the caller's struct holds, keeping the caller's size.
void copyOut(const MpegInStreamInfo& full, MpegInStreamInfo& target) {
    // The copy overwrites the size field, so the caller's value is saved first and put back after.
    // Bytes of a larger caller struct beyond this library's own are left as they were.
    const uint32_t callerSize = target.size;
    std::memcpy(&target, &full, std::min<std::size_t>(callerSize, sizeof full));
    target.size = callerSize;
}

int32_t readInfo(const char* path, MpegInStreamInfo& info) {
    std::string reason;
    const auto file = qv::platform::ReadOnlyFile::open(path, reason);
    if (!file) {
        setText(info.reason, reason);
        return MPEGIN_ERROR_NOT_A_FILE;
    }
    if (file->size() == 0) {
        setText(info.reason, "the file is empty");
        return MPEGIN_ERROR_UNREADABLE;
    }
    std::array<uint8_t, kDvdInfoHeadSize> head{};
    const int64_t got = file->readAt(0, head.data(), head.size());
    // Tested before the cast below, which would turn a negative result into a huge length.
    if (got < 0) {
        setText(info.reason, "the file cannot be read");
        return MPEGIN_ERROR_NOT_A_FILE;
    }
    // The span ends at the bytes really read, so the array's zero filling is not taken for file
    // content and a short file meets the parser's length check.
    const std::span<const uint8_t> start(head.data(), static_cast<std::size_t>(got));
    if (looksLikeDvdInfoFile(start))
        return importDvdInfoFile(path, start, info);
    return probeStream(*file, info);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t mpegInInfoInit(MpegInStreamInfo* info) {
    // The caller must set the size before either call; a smaller one is refused with the struct
    // untouched.
    if (info == nullptr || info->size < kFirstVersionSize)
        return MPEGIN_ERROR_ARGUMENT;
    MpegInStreamInfo full;
    fillUnknown(full);
    copyOut(full, *info);
    return MPEGIN_OK;
}

__attribute__((visibility("default"))) int32_t mpegInGetInfo(const char* path, MpegInStreamInfo* info) {
    if (info == nullptr || info->size < kFirstVersionSize)
        return MPEGIN_ERROR_ARGUMENT;
    MpegInStreamInfo full;
    fillUnknown(full);
    // This value stays only when the name is missing or empty; otherwise readInfo or the handler
    // replaces it.
    int32_t result = MPEGIN_ERROR_ARGUMENT;
    if (path == nullptr || *path == '\0') {
        setText(full.reason, "no file name");
    } else {
        try {
            result = readInfo(path, full);
        } catch (...) {
            // Only allocation can throw here.
            fillUnknown(full);
            setText(full.reason, "out of memory");
            result = MPEGIN_ERROR_UNREADABLE;
        }
    }
    // Success goes out with an empty reason, whatever was written on the way. The caller's struct
    // is filled once, after this, and on failure too, so that the reason reaches it.
    if (result == MPEGIN_OK)
        full.reason[0] = '\0';
    copyOut(full, *info);
    return result;
}

} // extern "C"
