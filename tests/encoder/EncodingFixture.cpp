// SPDX-License-Identifier: MIT
#include "encoder/EncodingFixture.h"

#include "AnnexB.h"
#include "Parsers.h"

#include <algorithm>

namespace qv::testing {
namespace {

// Runs the loaded encoder library from open to close on a synthetic moving picture and keeps what
// it codes. SetUp() looks up the entry points, open() points the printers at messages_, and
// encode() sends pictures, draining the finished access units after each one and again after the
// flush. Encoded::stream() joins those units into one byte stream, from which readSps() can take
// the first SPS. The picture is a diagonal ramp that shifts with each frame, so neighbouring
// pictures differ.
void fillPattern(std::vector<uint8_t>& plane, int width, int height, int bytes, int depth, int frame,
                 int seed) {
    const int maximum = (1 << depth) - 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The ramp wraps at 256 and is then scaled to the bit depth: 100 stays 100 at 8 bits
            // and becomes 100 * 1023 / 255 = 401 at 10 bits. The seed shifts each plane by 40.
            const int value = ((x + 2 * frame) * 3 + (y + frame) * 5 + seed * 40) % 256 * maximum / 255;
            const size_t at = (size_t(y) * width + x) * bytes;
            if (bytes == 1) {
                plane[at] = static_cast<uint8_t>(value);
            } else {
                // Wider samples are stored as two bytes in the host's byte order.
                const auto sample = static_cast<uint16_t>(value);
                std::copy_n(reinterpret_cast<const uint8_t*>(&sample), 2, &plane[at]);
            }
        }
}

} // namespace

std::vector<uint8_t> Encoded::stream() const {
    std::vector<uint8_t> all;
    for (const auto& unit : units)
        all.insert(all.end(), unit.bytes.begin(), unit.bytes.end());
    return all;
}

h264::Sps readSps(std::span<const uint8_t> stream) {
    h264::Sps sps;
    bool seen = false;
    std::vector<uint8_t> payload;
    // An SPS is far shorter than the bytes kept of each NAL unit; of the slices nothing is read.
    h264::AnnexBSplitter splitter(1 << 16, 1, [&](const h264::SplitNalUnit& nal) {
        if (seen)
            return;
        h264::removeEmulationPrevention(nal.kept, payload);
        h264::BitReader bits(payload);
        h264::SyntaxReader reader(bits, nullptr);
        if (h264::parseNalHeader(reader).type != h264::kNalSps || reader.failed())
            return;
        // Set before parsing, so a first SPS that turns out bad is not replaced by a later one.
        seen = true;
        h264::parseSps(reader, sps);
        // Fields that parsed are not enough: a unit cut at the kept size, or one that does not end
        // at its stop bit, is not valid.
        sps.valid = sps.valid && !nal.truncated() && bits.atStopBit();
    });
    splitter.feed(stream);
    splitter.finish();
    return sps;
}

void Encoding::SetUp() {
    EncoderLibrary::SetUp();
    open_ = library_.symbol<H264OutVideoEncOpenFn>(QV_ENCODER_ENC_OPEN_SYMBOL);
    send_ = library_.symbol<H264OutVideoEncSendFn>(QV_ENCODER_ENC_SEND_SYMBOL);
    receive_ = library_.symbol<H264OutVideoEncReceiveFn>(QV_ENCODER_ENC_RECEIVE_SYMBOL);
    headers_ = library_.symbol<H264OutVideoEncHeadersFn>(QV_ENCODER_ENC_HEADERS_SYMBOL);
    close_ = library_.symbol<H264OutVideoEncCloseFn>(QV_ENCODER_ENC_CLOSE_SYMBOL);
    field_ = library_.symbol<H264OutVideoEncFieldFn>(QV_ENCODER_ENC_FIELD_SYMBOL);
    ASSERT_TRUE(open_ && send_ && receive_ && headers_ && close_ && field_);
}

int32_t Encoding::open(const AVCEncoderSettings& record, int32_t options, QvEncoder** encoder,
                       QvEncPictureFormat* format) {
    messages_ = {};
    // Remains set on return, so messages printed while pictures are coded also reach messages_.
    collected = &messages_;
    const int32_t result = open_(&collectingCallback, &record, options, encoder, format);
    return result;
}

Encoded Encoding::encode(const AVCEncoderSettings& record, int frames, int32_t options) {
    Encoded encoded;
    QvEncoder* encoder = nullptr;
    encoded.openResult = open(record, options, &encoder, &encoded.format);
    if (encoded.openResult != QV_ENC_OK)
        return encoded;
    const QvEncPictureFormat& f = encoded.format;
    const uint8_t* headers = nullptr;
    int32_t headersSize = 0;
    EXPECT_EQ(headers_(encoder, &headers, &headersSize), QV_ENC_OK);
    // Copied, as are the units below, so the result outlives the encoder.
    encoded.headers.assign(headers, headers + headersSize);

    std::vector<uint8_t> planes[3];
    planes[0].resize(size_t(f.width) * f.height * f.bytes_per_sample);
    for (int p = 1; p < f.planes; ++p)
        planes[p].resize(size_t(f.chroma_width) * f.chroma_height * f.bytes_per_sample);
    auto collect = [&] {
        for (;;) {
            QvEncAccessUnit unit{};
            const int32_t result = receive_(encoder, &unit);
            // Anything but OK ends the drain; a result other than AGAIN or END also fails the
            // test.
            if (result != QV_ENC_OK) {
                EXPECT_TRUE(result == QV_ENC_AGAIN || result == QV_ENC_END) << result;
                return;
            }
            encoded.units.push_back(
                {{unit.data, unit.data + unit.size}, unit.idr != 0, unit.picture_type, unit.pts, unit.dts});
        }
    };
    for (int frame = 0; frame < frames; ++frame) {
        QvEncPicture picture{};
        for (int p = 0; p < f.planes; ++p) {
            const int width = p == 0 ? f.width : f.chroma_width;
            const int height = p == 0 ? f.height : f.chroma_height;
            fillPattern(planes[p], width, height, f.bytes_per_sample, f.bit_depth, frame, p);
            picture.plane[p] = planes[p].data();
            picture.stride[p] = width * f.bytes_per_sample;
        }
        picture.pts = frame * f.frame_duration;
        EXPECT_EQ(send_(encoder, &picture), QV_ENC_OK);
        collect();
    }
    // A null picture ends the input; the drain after it fetches what the encoder still held back.
    EXPECT_EQ(send_(encoder, nullptr), QV_ENC_OK);
    collect();
    close_(encoder);
    collected = nullptr;
    return encoded;
}

} // namespace qv::testing
