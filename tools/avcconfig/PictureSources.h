/* SPDX-License-Identifier: MIT */
#pragma once
// The pictures an encode takes: a video file's, through the media library, or the test pattern's.

#include "MediaLibrary.h"
#include "TestPattern.h"

#include <cstdint>
#include <string>

namespace avcconfig {

class PictureSource {
public:
    virtual ~PictureSource() = default;
    // QV_MEDIA_OK with the next picture and the ticks it lasts (0 when unknown), QV_MEDIA_END after the
    // last (whose planes stay valid), or QV_MEDIA_FAILED having said why on stderr.
    virtual int32_t next(QvEncPicture& picture, int64_t& duration) = 0;
};

// `frames` pictures of the pattern.
class PatternSource : public PictureSource {
public:
    PatternSource(const QvEncPictureFormat& format, int64_t frames)
        : pattern_(format), frameDuration_(format.frame_duration), frames_(frames) {}
    int32_t next(QvEncPicture& picture, int64_t& duration) override;

private:
    TestPattern pattern_;
    int64_t frameDuration_;
    int64_t frames_;
    int64_t index_ = 0;
};

// The pictures of an opened input, which it closes.
class FileSource : public PictureSource {
public:
    FileSource(const MediaFunctions& media, QvMediaInput* input, std::string path)
        : media_(media), input_(input), path_(std::move(path)) {}
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    int32_t next(QvEncPicture& picture, int64_t& duration) override;

private:
    const MediaFunctions& media_;
    QvMediaInput* input_;
    std::string path_;
};

} // namespace avcconfig
