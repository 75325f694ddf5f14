// SPDX-License-Identifier: MIT
#include "TestPattern.h"

#include <cstdlib>

namespace avcconfig {

namespace {

struct Colour {
    int y, cb, cr; // 8-bit video levels
};

// The eight colour bars at 75 %: white, yellow, cyan, green, magenta, red, blue, black.
constexpr Colour kBars[] = {{180, 128, 128}, {162, 44, 142}, {131, 156, 44}, {112, 72, 58},
                            {84, 184, 198},  {65, 100, 212}, {35, 212, 114}, {16, 128, 128}};
constexpr int kBarCount = int(sizeof kBars / sizeof kBars[0]);

// How far the bars and the gradient move a picture, in luma samples.
constexpr int64_t kBarStep = 4;
constexpr int64_t kGradientStep = 3;

// A triangle wave over 16..235 with a period of 440 samples: no edge where it wraps.
int gradientLevel(int64_t position) {
    const int64_t phase = ((position % 440) + 440) % 440;
    return 16 + int(phase < 220 ? phase : 439 - phase);
}

// The picture's colour at a luma position: bars on the upper two thirds, the gradient below.
Colour colourAt(int64_t x, int64_t y, int64_t width, int64_t height, int64_t index) {
    if (y < height * 2 / 3) {
        const int64_t shifted = ((x + index * kBarStep) % width + width) % width;
        return kBars[shifted * kBarCount / width];
    }
    const int64_t drift = x + 2 * y - index * kGradientStep;
    return {gradientLevel(drift), gradientLevel(drift / 2 + 64), gradientLevel(y * 3 + index)};
}

} // namespace

TestPattern::TestPattern(const QvEncPictureFormat& format) : format_(format) {
    const int64_t bytes = format.bytes_per_sample;
    planes_[0].resize(std::size_t(int64_t(format.width) * format.height * bytes));
    picture_.stride[0] = int32_t(format.width * bytes);
    for (int plane = 1; plane < format.planes && plane < 3; ++plane) {
        planes_[plane].resize(std::size_t(int64_t(format.chroma_width) * format.chroma_height * bytes));
        picture_.stride[plane] = int32_t(format.chroma_width * bytes);
    }
    for (int plane = 0; plane < 3; ++plane)
        picture_.plane[plane] = planes_[plane].empty() ? nullptr : planes_[plane].data();
}

template <typename Sample>
void TestPattern::draw(int64_t index) {
    const int shift = format_.bit_depth - 8;
    const int64_t width = format_.width, height = format_.height;
    auto* luma = reinterpret_cast<Sample*>(planes_[0].data());
    for (int64_t y = 0; y < height; ++y)
        for (int64_t x = 0; x < width; ++x)
            luma[y * width + x] = Sample(colourAt(x, y, width, height, index).y << shift);
    if (format_.planes < 3)
        return;
    const int64_t chromaWidth = format_.chroma_width, chromaHeight = format_.chroma_height;
    auto* cb = reinterpret_cast<Sample*>(planes_[1].data());
    auto* cr = reinterpret_cast<Sample*>(planes_[2].data());
    for (int64_t y = 0; y < chromaHeight; ++y)
        for (int64_t x = 0; x < chromaWidth; ++x) {
            const Colour colour =
                colourAt(x * width / chromaWidth, y * height / chromaHeight, width, height, index);
            cb[y * chromaWidth + x] = Sample(colour.cb << shift);
            cr[y * chromaWidth + x] = Sample(colour.cr << shift);
        }
}

const QvEncPicture& TestPattern::picture(int64_t index) {
    if (format_.bytes_per_sample == 1)
        draw<uint8_t>(index);
    else
        draw<uint16_t>(index);
    picture_.pts = index * format_.frame_duration;
    return picture_;
}

} // namespace avcconfig
