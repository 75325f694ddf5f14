// SPDX-License-Identifier: MIT
#include "StreamBytes.h"

#include "MediaLibrary.h"

#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace avcconfig {

namespace {

// Feeds the bytes of an H.264 stream to a reader, whether the file is the bare stream or a
// container around it. The suffix or the first bytes decide the route: a raw file is read in
// pieces of 1 MiB, any other goes through the media library's demuxer. Both routes feed the reader
// in file order and then call finish once. Failures with a reason are printed with the path and
// give false.
constexpr size_t kPieceBytes = 1 << 20;
constexpr const char* kRawSuffixes[] = {".264", ".h264", ".avc", ".26l", ".jsv"};

bool hasRawSuffix(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return std::any_of(std::begin(kRawSuffixes), std::end(kRawSuffixes), [&](const char* suffix) {
        const std::string_view end(suffix);
        // The strict comparison means that a file named just ".264" has no suffix.
        return lower.size() > end.size() && lower.compare(lower.size() - end.size(), end.size(), end) == 0;
    });
}

// Returns false so that callers can report and leave in one statement.
bool fail(const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "avcconfig: %s: %s\n", path.c_str(), reason.c_str());
    return false;
}

bool readRaw(const std::string& path, const qv::platform::ReadOnlyFile& file,
             qv::h264::StreamReader& reader) {
    std::vector<uint8_t> piece(kPieceBytes);
    for (int64_t at = 0; at < file.size();) {
        const int64_t got = file.readAt(at, piece.data(), piece.size());
        if (got < 0)
            return fail(path, "reading it failed");
        // Nothing read before the expected end, as when the file has shrunk, must stop the loop,
        // since the position would no longer advance.
        if (got == 0)
            break;
        reader.feed(std::span<const uint8_t>(piece.data(), size_t(got)));
        // Advances by what was read, so a short read is continued from where it stopped.
        at += got;
    }
    reader.finish();
    return true;
}

bool readMuxed(const std::string& path, qv::h264::StreamReader& reader, StreamSource& source) {
    MediaLibrary media;
    if (!media.load())
        return false;
    const MediaFunctions& f = media.functions();
    QvMediaDemux* demux = nullptr;
    QvMediaDemuxInfo info{};
    QvMediaError error{};
    if (f.demuxOpen(path.c_str(), &demux, &info, &error) != QV_MEDIA_OK)
        return fail(path, error.text);
    source.container = info.container;
    int32_t result = QV_MEDIA_OK;
    for (;;) {
        const uint8_t* data = nullptr;
        int32_t size = 0;
        result = f.demuxRead(demux, &data, &size, &error);
        if (result != QV_MEDIA_OK)
            break;
        reader.feed(std::span<const uint8_t>(data, size_t(size)));
    }
    // The end of the stream and a failed read both leave the loop through here, so the demuxer is
    // closed either way. The result is judged afterwards; the error text is in a local struct.
    f.demuxClose(demux);
    reader.finish();
    return result == QV_MEDIA_END || fail(path, error.text);
}

} // namespace

bool readStreamBytes(const std::string& path, qv::h264::StreamReader& reader, StreamSource& source) {
    std::string reason;
    const auto file = qv::platform::ReadOnlyFile::open(path, reason);
    if (!file)
        return fail(path, reason);
    if (file->size() == 0)
        return fail(path, "the file is empty");
    uint8_t start[64] = {};
    const int64_t got = file->readAt(0, start, sizeof start);
    // The suffix alone is enough; the content is examined only for other names. A failed read
    // gives a negative count, which must not reach the cast to size_t, and sends the file to the
    // demuxer.
    source.raw = hasRawSuffix(path) ||
                 (got > 0 && qv::h264::looksLikeAnnexB(std::span<const uint8_t>(start, size_t(got))));
    if (source.raw)
        return readRaw(path, *file, reader);
    return readMuxed(path, reader, source);
}

} // namespace avcconfig
