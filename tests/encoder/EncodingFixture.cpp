// SPDX-License-Identifier: MIT
#include "encoder/EncodingFixture.h"

#include <algorithm>

namespace qv::testing {
namespace {

// Reads Exp-Golomb codes from a NAL unit's payload with its emulation prevention bytes removed.
class BitReader {
public:
    explicit BitReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    unsigned bit() {
        if (position_ >= bytes_.size() * 8)
            return 0;
        const unsigned value = (bytes_[position_ / 8] >> (7 - position_ % 8)) & 1u;
        ++position_;
        return value;
    }
    unsigned bits(int count) {
        unsigned value = 0;
        while (count-- > 0)
            value = value << 1 | bit();
        return value;
    }
    unsigned ue() {
        int zeros = 0;
        while (bit() == 0 && zeros < 32)
            ++zeros;
        return (1u << zeros) - 1 + bits(zeros);
    }
    int se() {
        const unsigned code = ue();
        return code % 2 ? static_cast<int>((code + 1) / 2) : -static_cast<int>(code / 2);
    }

private:
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

std::vector<uint8_t> unescaped(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < size; ++i) {
        if (i >= 2 && data[i] == 3 && data[i - 1] == 0 && data[i - 2] == 0)
            continue;
        out.push_back(data[i]);
    }
    return out;
}

void skipScalingList(BitReader& reader, int size) {
    int last = 8, next = 8;
    for (int i = 0; i < size; ++i) {
        if (next != 0)
            next = (last + reader.se() + 256) % 256;
        last = next == 0 ? last : next;
    }
}

void fillPattern(std::vector<uint8_t>& plane, int width, int height, int bytes, int depth, int frame,
                 int seed) {
    const int maximum = (1 << depth) - 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int value = ((x + 2 * frame) * 3 + (y + frame) * 5 + seed * 40) % 256 * maximum / 255;
            const size_t at = (size_t(y) * width + x) * bytes;
            if (bytes == 1) {
                plane[at] = static_cast<uint8_t>(value);
            } else {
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

SpsFacts readSps(const std::vector<uint8_t>& stream) {
    SpsFacts facts;
    for (size_t i = 0; i + 4 < stream.size(); ++i) {
        if (!(stream[i] == 0 && stream[i + 1] == 0 && stream[i + 2] == 1) || (stream[i + 3] & 0x1F) != 7)
            continue;
        size_t end = i + 4;
        while (end + 2 < stream.size() && !(stream[end] == 0 && stream[end + 1] == 0 && stream[end + 2] <= 1))
            ++end;
        BitReader reader(unescaped(&stream[i + 4], end - i - 4));
        facts.found = true;
        facts.profileIdc = static_cast<int>(reader.bits(8));
        reader.bits(8); // constraint flags
        facts.levelIdc = static_cast<int>(reader.bits(8));
        reader.ue(); // seq_parameter_set_id
        static constexpr int kHighProfiles[] = {100, 110, 122, 244, 44, 83, 86, 118, 128};
        if (std::ranges::find(kHighProfiles, facts.profileIdc) != std::end(kHighProfiles)) {
            facts.chromaFormatIdc = static_cast<int>(reader.ue());
            if (facts.chromaFormatIdc == 3)
                reader.bit();
            facts.bitDepthLuma = static_cast<int>(reader.ue()) + 8;
            reader.ue(); // bit_depth_chroma_minus8
            reader.bit();
            if (reader.bit())
                for (int list = 0; list < (facts.chromaFormatIdc == 3 ? 12 : 8); ++list)
                    if (reader.bit())
                        skipScalingList(reader, list < 6 ? 16 : 64);
        }
        reader.ue(); // log2_max_frame_num_minus4
        const unsigned pocType = reader.ue();
        if (pocType == 0) {
            reader.ue();
        } else if (pocType == 1) {
            reader.bit();
            reader.se();
            reader.se();
            for (unsigned n = reader.ue(); n > 0; --n)
                reader.se();
        }
        reader.ue(); // max_num_ref_frames
        reader.bit();
        facts.widthMbs = static_cast<int>(reader.ue()) + 1;
        facts.heightMapUnits = static_cast<int>(reader.ue()) + 1;
        facts.frameMbsOnly = reader.bit() != 0;
        return facts;
    }
    return facts;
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
    encoded.headers.assign(headers, headers + headersSize);

    std::vector<uint8_t> planes[3];
    planes[0].resize(size_t(f.width) * f.height * f.bytes_per_sample);
    for (int p = 1; p < f.planes; ++p)
        planes[p].resize(size_t(f.chroma_width) * f.chroma_height * f.bytes_per_sample);
    auto collect = [&] {
        for (;;) {
            QvEncAccessUnit unit{};
            const int32_t result = receive_(encoder, &unit);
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
    EXPECT_EQ(send_(encoder, nullptr), QV_ENC_OK);
    collect();
    close_(encoder);
    collected = nullptr;
    return encoded;
}

} // namespace qv::testing
