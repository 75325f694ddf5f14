// SPDX-License-Identifier: MIT
#include "ContainerFile.h"

#include "FileIoContext.h"
#include "ffmpeglog/FfmpegLog.h"

#include "platform/ReadOnlyFile.h"

extern "C" {
#include <libavutil/error.h>
}

namespace qv::media {

namespace {

// The containers and elementary streams read, each opening no file but the one named; audio ones are
// there so that an audio file is told apart from a damaged one. Playlists, concatenation lists and
// image sequences, which open further files, are left out.
constexpr const char* kReadFormats =
    "mov,matroska,avi,mpeg,mpegts,mpegvideo,m4v,h264,hevc,vc1,mxf,flv,"
    "nut,yuv4mpegpipe,dv,asf,ogg,ivf,obu,gif,mjpeg,mp3,aac,ac3,eac3,dts,flac,wav";
// Size of the buffer that Cursor::read fills for the demuxer; newFileIoContext allocates it.
constexpr int kIoBufferSize = 64 * 1024;

// Only the file the user named is read.
int refuseFurtherFiles(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    // Installed as io_open, so a demuxer that asks for another file gets an error instead of an
    // opened context.
    return AVERROR(EPERM);
}

} // namespace

// The opaque object behind the two I/O callbacks. It lives on the heap, so the address given to
// FFmpeg stays the same for as long as the ContainerFile exists.
struct ContainerFile::Cursor {
    std::unique_ptr<platform::ReadOnlyFile> file;
    int64_t position = 0;

    static int read(void* opaque, uint8_t* buffer, int size) {
        auto* cursor = static_cast<Cursor*>(opaque);
        const int64_t got = cursor->file->readAt(cursor->position, buffer, std::size_t(size));
        if (got < 0)
            return AVERROR(EIO);
        // FFmpeg wants the end of the data told as AVERROR_EOF; a plain 0 is not an end to it.
        if (got == 0)
            return AVERROR_EOF;
        cursor->position += got;
        return int(got);
    }

    static int64_t seek(void* opaque, int64_t offset, int whence) {
        auto* cursor = static_cast<Cursor*>(opaque);
        // AVSEEK_SIZE is a question about the length, not a move, so it is answered before
        // seekTarget and leaves the position alone.
        if ((whence & AVSEEK_SIZE) != 0)
            return cursor->file->size();
        const int64_t target = seekTarget(offset, whence, cursor->position, cursor->file->size());
        if (target < 0)
            return AVERROR(EINVAL);
        // The position changes only once the target is known to be valid, so a refused seek leaves
        // the next read where it was.
        cursor->position = target;
        return target;
    }
};

ContainerFile::ContainerFile() : cursor_(std::make_unique<Cursor>()) {}

ContainerFile::~ContainerFile() {
    // The demuxer goes first, while the I/O context it points to still exists. With
    // AVFMT_FLAG_CUSTOM_IO set, closing the input leaves pb alone, so io_ is freed separately;
    // cursor_, a member, outlives both.
    avformat_close_input(&format_);
    freeFileIoContext(io_);
}

bool ContainerFile::open(const std::string& path, std::string& reason) {
    cursor_->file = platform::ReadOnlyFile::open(path, reason);
    if (!cursor_->file)
        return false;
    if (cursor_->file->size() == 0) {
        reason = "the file is empty";
        return false;
    }
    ffmpeglog::FfmpegLogCapture log;
    io_ = newFileIoContext(kIoBufferSize, cursor_.get(), Cursor::read, nullptr, Cursor::seek);
    format_ = avformat_alloc_context();
    if (io_ == nullptr || format_ == nullptr) {
        reason = "out of memory";
        return false;
    }
    // These fields must be set before avformat_open_input, which already probes through pb. The
    // whitelist is an av_strdup copy because FFmpeg frees it along with the context.
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    format_->io_open = refuseFurtherFiles;
    format_->format_whitelist = av_strdup(kReadFormats);
    int result = avformat_open_input(&format_, nullptr, nullptr, nullptr);
    if (result < 0) {
        reason = result == AVERROR_INVALIDDATA ? "not a video file FFmpeg reads"
                                               : "cannot be read: " + log.reasonFor(result);
        return false; // avformat_open_input has freed the context
    }
    result = avformat_find_stream_info(format_, nullptr);
    if (result < 0) {
        reason = "its streams cannot be read: " + log.reasonFor(result);
        return false;
    }
    return true;
}

// Needs a successful open(), since format_ is null before it. Cover art in an audio file is a
// video stream marked as an attached picture, so such a file ends in the "no video stream" reason.
int ContainerFile::firstVideoStream(std::string& reason) const {
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        const AVStream* candidate = format_->streams[i];
        if (candidate->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            (candidate->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0)
            return int(i);
    }
    reason = "the file has no video stream";
    return -1;
}

// AV_TIME_BASE is 1,000,000 ticks a second, so a duration of 2,500,000 gives 2500. An unknown
// duration is AV_NOPTS_VALUE, which is negative and so becomes -1.
int64_t ContainerFile::durationMs() const {
    return format_->duration > 0 ? av_rescale(format_->duration, 1000, AV_TIME_BASE) : -1;
}

} // namespace qv::media
