// SPDX-License-Identifier: MIT
// The reader's pieces on crafted bytes: the bit reader and its Exp-Golomb codes, the Annex B splitter, and
// parameter sets whose counts and lengths lie.

#include "AnnexB.h"
#include "BitReader.h"
#include "StreamReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace qv::h264;

// Writes the bits of crafted NAL units.
class BitWriter {
public:
    // Writes the low width bits of value, highest bit first, and returns the writer so that fields
    // chain in stream order. A width of 0 writes nothing, which ue() needs for its shortest code.
    // Bits of value above width are dropped silently.
    BitWriter& u(int width, uint64_t value) {
        for (int i = width - 1; i >= 0; --i)
            bits_.push_back(((value >> i) & 1u) != 0);
        return *this;
    }
    // An unsigned Exp-Golomb code: value + 1 in binary, with one zero ahead for each bit after its
    // first. For 6, value + 1 is 111, so width ends at 2 and the bits are 00 111. For 0 the width
    // is 0 and the code is a single 1. The largest uint64_t would wrap to 0 here, so callers stay
    // below it.
    BitWriter& ue(uint64_t value) {
        int width = 0;
        while (((value + 1) >> width) > 1)
            ++width;
        return u(width, 0).u(width + 1, value + 1);
    }
    // Signed values are interleaved onto the unsigned codes: 1 becomes 1, -1 becomes 2, 2 becomes
    // 3, and 0 stays 0.
    BitWriter& se(int64_t value) { return ue(value > 0 ? uint64_t(2 * value - 1) : uint64_t(-2 * value)); }
    // The stop bit, the alignment, and the bytes with a start code before them and emulation prevention.
    std::vector<uint8_t> nal() const {
        // Works on a copy, so the writer keeps its bits without a stop bit and can be written to
        // or read out again.
        std::vector<bool> bits = bits_;
        // The stop bit comes even when the bits already fill whole bytes; then it opens a byte of
        // its own. It also makes the last byte nonzero, so the unit can't end in zeros that a
        // splitter would take for padding.
        bits.push_back(true);
        while (bits.size() % 8)
            bits.push_back(false);
        std::vector<uint8_t> bytes{0, 0, 0, 1};
        // The zeros of the start code are not counted: emulation prevention belongs to the unit's
        // own bytes.
        int zeros = 0;
        for (size_t i = 0; i < bits.size(); i += 8) {
            uint8_t byte = 0;
            for (size_t b = 0; b < 8; ++b)
                byte = uint8_t(byte << 1 | (bits[i + b] ? 1 : 0));
            // After two zeros a byte of 0 to 3 would look like a start code or an escape, so a 3
            // goes in before it: 0 0 1 is written as 0 0 3 1. The inserted 3 breaks the run, so
            // the count starts again before the byte itself is counted.
            if (zeros >= 2 && byte <= 3) {
                bytes.push_back(3);
                zeros = 0;
            }
            zeros = byte == 0 ? zeros + 1 : 0;
            bytes.push_back(byte);
        }
        return bytes;
    }

private:
    std::vector<bool> bits_;
};

// Round trip: what BitWriter encodes, BitReader must decode, with no flag raised and nothing left
// over.
TEST(BitReader, ReadsExpGolombCodesToTheirLargestValue) {
    struct Row {
        uint64_t value;
    };
    // 4294967294 is 2^32 - 2, the largest value of a 32-bit code: 31 zeros and then 32 bits.
    // Halved, it gives 2147483647, whose negative maps back to the same largest unsigned code.
    for (const uint64_t value : {0ull, 1ull, 2ull, 6ull, 255ull, 65535ull, 4294967294ull}) {
        BitWriter writer;
        writer.ue(value).se(-int64_t(value / 2)).se(int64_t(value / 2));
        const auto bytes = writer.nal();
        std::vector<uint8_t> payload;
        // Only the four bytes of the start code are skipped. No NAL header was written, so the
        // payload begins with the first code.
        removeEmulationPrevention(std::span(bytes).subspan(4), payload);
        BitReader reader(payload);
        EXPECT_EQ(reader.unsignedGolomb(), value);
        EXPECT_EQ(reader.signedGolomb(), -int64_t(value / 2));
        EXPECT_EQ(reader.signedGolomb(), int64_t(value / 2));
        EXPECT_FALSE(reader.overrun());
        EXPECT_FALSE(reader.malformed());
        // Only the stop bit and the alignment remain, and these must not count as data.
        EXPECT_FALSE(reader.moreRbspData());
    }
}

// Reading past the end is reported by flags, not by the value returned, so a parser has to ask for
// them.
TEST(BitReader, ReportsOverrunAndCodesBeyond32Bits) {
    const uint8_t one[] = {0xff};
    BitReader past(one);
    EXPECT_EQ(past.bits(8), 0xffu);
    // A read past the end gives 0, which a caller can't tell from a real 0 without overrun().
    EXPECT_EQ(past.bits(8), 0u);
    EXPECT_TRUE(past.overrun());

    const uint8_t zeros[8] = {};
    BitReader endless(zeros);
    EXPECT_EQ(endless.unsignedGolomb(), 0u);
    // With 64 zero bits and no one among them, the reader may stop for too many zeros or for the
    // end of the data; the test accepts either.
    EXPECT_TRUE(endless.malformed() || endless.overrun());

    const uint8_t cut[] = {0x00, 0x01}; // 15 leading zeros, then a one and no room for the 15 bits
    BitReader shortCode(cut);
    // The value is left unchecked because a cut code has none; only the flag counts.
    shortCode.unsignedGolomb();
    EXPECT_TRUE(shortCode.overrun());
}

TEST(AnnexB, SplitsOnBothStartCodesAndKeepsTheBoundedPrefix) {
    // A delimiter, an SPS longer than the limit of 3, a slice longer than its limit of 2 whose data holds
    // zeros and ones, and a PPS; trailing zeros at the end.
    const std::vector<uint8_t> stream = {0,    0, 0, 1, 0x09, 0xf0, 0, 0, 1, 0x67, 1, 2, 3, 4, 5,    0, 0, 1,
                                         0x65, 7, 0, 1, 0,    0,    2, 1, 9, 0,    0, 0, 0, 1, 0x68, 0, 0};
    // Pieces of 1 and 2 bytes cut start codes apart, so the splitter has to carry its count of
    // zeros from one feed() to the next. The last size feeds the whole stream at once.
    for (const size_t piece : {size_t(1), size_t(2), size_t(5), stream.size()}) {
        SCOPED_TRACE(piece);
        std::vector<std::vector<uint8_t>> kept;
        std::vector<uint64_t> sizes;
        // The kept bytes are copied out, so the checks after finish() do not depend on how long
        // the splitter holds them.
        AnnexBSplitter splitter(3, 2, [&](const SplitNalUnit& nal) {
            kept.emplace_back(nal.kept.begin(), nal.kept.end());
            sizes.push_back(nal.size);
        });
        // The last piece may be shorter, and subspan() must not reach past the end: 35 bytes in
        // pieces of 2 leave a single byte at 34.
        for (size_t at = 0; at < stream.size(); at += piece)
            splitter.feed(std::span(stream).subspan(at, std::min(piece, stream.size() - at)));
        // No start code follows the PPS, so only the end of the input completes it.
        splitter.finish();
        ASSERT_EQ(kept.size(), 4u);
        EXPECT_EQ(kept[0], (std::vector<uint8_t>{0x09, 0xf0}));
        EXPECT_EQ(kept[1], (std::vector<uint8_t>{0x67, 1, 2}));
        // The size counts the whole unit, 0x67 and five bytes, although only three were kept.
        EXPECT_EQ(sizes[1], 6u);
        EXPECT_EQ(kept[2], (std::vector<uint8_t>{0x65, 7}));
        // The nine bytes run from 0x65 to the 9. The 0 1 and 0 0 2 inside are no start codes, and
        // the four zeros before the next unit's 1 are not counted.
        EXPECT_EQ(sizes[2], 9u);
        // The two zeros at the end of the stream are padding, not part of the PPS.
        EXPECT_EQ(kept[3], (std::vector<uint8_t>{0x68}));
        EXPECT_EQ(splitter.leadingBytes(), 0u);
    }
}

TEST(AnnexB, RemovesEmulationPreventionBytesOnly) {
    // The first three 3s each follow two zeros and go. The fourth follows a removed 3 and the last
    // follows a single zero, so both stay.
    const std::vector<uint8_t> escaped = {0, 0, 3, 1, 0, 0, 3, 0, 0, 3, 3, 0, 3};
    std::vector<uint8_t> payload;
    removeEmulationPrevention(escaped, payload);
    EXPECT_EQ(payload, (std::vector<uint8_t>{0, 0, 1, 0, 0, 0, 0, 3, 0, 3}));
}

// A Main profile SPS whose fields come from the caller, the rest plain.
struct SpsFields {
    // Valid ids are 0 to 31.
    uint64_t id = 0;
    uint64_t pocType = 0;
    // Written only when pocType is 1.
    uint64_t cycle = 0;
    uint64_t refFrames = 4;
    // In macroblocks less one: 3 makes a picture 64 samples wide.
    uint64_t widthMinus1 = 3;
    // In units of two luma samples, as the chroma is 4:2:0. With 0 no cropping is written at all.
    uint64_t cropRight = 0;
    uint64_t cpbCountMinus1 = 0;
    bool vui = true;
    // False makes room for field pictures, and slice headers then carry a field flag.
    bool frameMbsOnly = true;
};

std::vector<uint8_t> craftedSps(const SpsFields& f) {
    BitWriter w;
    // The ue(0) after the id sets frame_num to its shortest length of 4 bits, which the slices in
    // the tests below must match.
    w.u(8, 0x67).u(8, 77).u(8, 0).u(8, 30).ue(f.id).ue(0).ue(f.pocType);
    // The 2 makes the picture order count's low part 4 + 2 = 6 bits long, the width the slices
    // write.
    if (f.pocType == 0)
        w.ue(2);
    if (f.pocType == 1) {
        w.u(1, 0).se(0).se(0).ue(f.cycle);
        // The count is written as given, but at most 300 entries follow it, so a lying count of
        // 100000 does not build a huge unit.
        for (uint64_t i = 0; i < std::min<uint64_t>(f.cycle, 300); ++i)
            w.se(1);
    }
    w.ue(f.refFrames).u(1, 0).ue(f.widthMinus1).ue(3).u(1, f.frameMbsOnly ? 1 : 0);
    if (!f.frameMbsOnly)
        w.u(1, 0); // no MBAFF
    // The direct 8x8 inference flag; the standard requires 1 when field coding is allowed.
    w.u(1, 1);
    w.u(1, f.cropRight ? 1 : 0);
    // The order is left, right, top, bottom.
    if (f.cropRight)
        w.ue(0).ue(f.cropRight).ue(0).ue(0);
    w.u(1, f.vui ? 1 : 0);
    if (f.vui) {
        // Four absent parts come first: aspect ratio, overscan, video signal and chroma location.
        // The timing is a tick of 1/50 s, which is 25 frames a second at two ticks a frame.
        w.u(1, 0).u(1, 0).u(1, 0).u(1, 0).u(1, 1).u(32, 1).u(32, 50).u(1, 1); // timing
        w.u(1, 1).ue(f.cpbCountMinus1).u(4, 0).u(4, 0);                       // NAL HRD
        // The count is stored less one, hence the <=: a count of 0 writes one entry. As above, the
        // entries are capped while the count is not.
        for (uint64_t i = 0; i <= std::min<uint64_t>(f.cpbCountMinus1, 40); ++i)
            w.ue(1000).ue(2000).u(1, 1);
        // Three delay lengths stored less one, 24 bits each, and then the time offset's length,
        // stored as it is.
        w.u(5, 23).u(5, 23).u(5, 23).u(5, 24);
        // No VCL HRD, no low delay, no picture structure, no bitstream restrictions.
        w.u(1, 0).u(1, 0).u(1, 0).u(1, 0);
    }
    return w.nal();
}

// A plain CAVLC PPS 0 of SPS `spsId`, its loop filter controlled by the slices.
std::vector<uint8_t> craftedPps(uint64_t spsId) {
    BitWriter pps;
    // The zeros keep slice headers short: one slice group, one active reference in each list, no
    // weighted prediction, and no bottom field delta after the picture order count.
    pps.u(8, 0x68).ue(0).ue(spsId).u(1, 0).u(1, 0).ue(0).ue(0).ue(0).u(1, 0).u(2, 0).se(0).se(0).se(0);
    // The first flag makes slice headers carry the loop filter fields; the last keeps a redundant
    // picture count out of them.
    return pps.u(1, 1).u(1, 0).u(1, 0).nal();
}

// Feeds everything in one piece. finish() has to come before summary(), as the last unit ends only
// with the input.
StreamSummary readAll(const std::vector<uint8_t>& bytes) {
    StreamReader reader;
    reader.feed(bytes);
    reader.finish();
    return reader.summary();
}

// Shows that the default fields parse, so an error in the tests below comes from what they change.
TEST(Parsers, AcceptAPlainCraftedSps) {
    const auto summary = readAll(craftedSps({}));
    EXPECT_EQ(summary.errors, 0u) << summary.firstError;
}

TEST(Parsers, RefuseCountsAndSizesBeyondTheirRanges) {
    struct Row {
        const char* what;
        SpsFields fields;
        const char* message;
    };
    // Fields not named keep their defaults, so each row is wrong in one respect. The cropping row
    // takes 40 * 2 = 80 samples from a picture 64 wide.
    const Row rows[] = {
        {"sps id", {.id = 32}, "seq_parameter_set_id is 32"},
        {"reference frames", {.refFrames = 40}, "max_num_ref_frames is 40"},
        {"poc cycle", {.pocType = 1, .cycle = 100000}, "num_ref_frames_in_pic_order_cnt_cycle is 100000"},
        {"poc type", {.pocType = 7}, "pic_order_cnt_type is 7"},
        {"width", {.widthMinus1 = 4000000}, "pic_width_in_mbs_minus1 is 4000000"},
        {"cropping", {.cropRight = 40}, "the frame cropping leaves no picture"},
        {"cpb count", {.cpbCountMinus1 = 1000}, "cpb_cnt_minus1 is 1000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto summary = readAll(craftedSps(row.fields));
        EXPECT_EQ(summary.errors, 1u);
        EXPECT_NE(summary.firstError.find(row.message), std::string::npos) << summary.firstError;
    }
}

TEST(Parsers, AnSpsCutAnywhereGivesAnErrorAndNoCrash) {
    const auto sps = craftedSps({});
    // The shortest cut keeps the start code and the header byte; the longest leaves out the last
    // two bytes.
    for (size_t length = 5; length < sps.size() - 1; ++length) {
        const std::vector<uint8_t> cut(sps.begin(), sps.begin() + long(length));
        const auto summary = readAll(cut);
        EXPECT_EQ(summary.errors, 1u) << length;
        // Reads past the end give zeros, which could pass for fields or fail a range check. The
        // message must name the end of the data instead.
        EXPECT_NE(summary.firstError.find("ends inside"), std::string::npos) << summary.firstError;
    }
}

TEST(Parsers, SeiPayloadLongerThanItsNalUnitIsRefused) {
    auto stream = craftedSps({});
    BitWriter sei;
    // Type and size are sums of bytes that go on while a byte is 255: the type is 255 + 255 + 3 =
    // 513, the size 200. Only two payload bytes follow.
    sei.u(8, 0x06).u(8, 255).u(8, 255).u(8, 3).u(8, 200).u(8, 1).u(8, 2);
    const auto seiBytes = sei.nal();
    stream.insert(stream.end(), seiBytes.begin(), seiBytes.end());
    const auto summary = readAll(stream);
    EXPECT_EQ(summary.errors, 1u);
    EXPECT_NE(summary.firstError.find("SEI message of 200 bytes"), std::string::npos) << summary.firstError;
}

TEST(Parsers, ReferencesToParameterSetsNotGivenAreErrors) {
    const auto pps = craftedPps(5);
    BitWriter slice;
    // The header stops after the parameter set id, as the lookup of 9 must fail before more is
    // read.
    slice.u(8, 0x65).ue(0).ue(7).ue(9);
    for (const auto& [bytes, message] :
         {std::pair{pps, "sequence parameter set 5"}, std::pair{slice.nal(), "picture parameter set 9"}}) {
        // The SPS given has id 0, so neither 5 nor 9 can be found, and it adds no error of its
        // own.
        auto stream = craftedSps({});
        stream.insert(stream.end(), bytes.begin(), bytes.end());
        const auto summary = readAll(stream);
        EXPECT_EQ(summary.errors, 1u);
        EXPECT_NE(summary.firstError.find(message), std::string::npos) << summary.firstError;
        EXPECT_FALSE(summary.hasPicture);
    }
}

TEST(Parsers, AReferenceListModificationWithoutEndIsRefused) {
    auto stream = craftedSps({});
    const auto pps = craftedPps(0);
    stream.insert(stream.end(), pps.begin(), pps.end());
    BitWriter slice;
    // The 4 and 6 bits are frame_num and the picture order count, in the widths craftedSps() sets.
    // The last two flags keep the active reference count and announce the list's changes.
    slice.u(8, 0x41).ue(0).ue(5).ue(0).u(4, 1).u(6, 2).u(1, 0).u(1, 1); // a P slice, its list modified
    // Each pair is operation 0 with a difference of 0. Operation 3, which would end the list,
    // never comes.
    for (int i = 0; i < 100; ++i)
        slice.ue(0).ue(0);
    const auto bytes = slice.nal();
    stream.insert(stream.end(), bytes.begin(), bytes.end());
    const auto summary = readAll(stream);
    EXPECT_EQ(summary.errors, 1u);
    EXPECT_NE(summary.firstError.find("more operations than a valid header holds"), std::string::npos)
        << summary.firstError;
}

// Field pictures, as no encoder at hand writes them: a frame is a pair of fields, and its first field
// gives the field order.
TEST(Parsers, FieldPicturesPairIntoFramesInTheirOrder) {
    auto stream = craftedSps({.frameMbsOnly = false});
    const auto append = [&](const std::vector<uint8_t>& bytes) {
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    };
    append(craftedPps(0));
    struct Field {
        uint8_t header; // nal_ref_idc and nal_unit_type
        uint64_t type;  // slice_type
        uint64_t frameNum;
        bool bottom;
        uint64_t pocLsb;
    };
    // An IDR frame top field first, then a P frame bottom field first, then a B frame top first.
    const Field fields[] = {{0x65, 7, 0, false, 0}, {0x61, 5, 0, true, 1},  {0x61, 5, 1, true, 8},
                            {0x61, 5, 1, false, 9}, {0x01, 6, 2, false, 4}, {0x01, 6, 2, true, 5}};
    for (const Field& field : fields) {
        BitWriter slice;
        slice.u(8, field.header)
            .ue(0)
            .ue(field.type)
            .ue(0)
            .u(4, field.frameNum)
            .u(1, 1)
            .u(1, field.bottom ? 1 : 0);
        // The low five bits of the header are the unit's type.
        const bool idr = (field.header & 0x1f) == 5;
        const uint64_t kind = field.type % 5; // 0 P, 1 B, 2 I
        if (idr)
            slice.ue(0); // idr_pic_id
        // Six bits, as craftedSps() declares. The B frame's 4 and 5 lie before the P frame's 8 and
        // 9, so it is shown earlier than it is coded.
        slice.u(6, field.pocLsb);
        if (kind == 1)
            slice.u(1, 1); // direct_spatial_mv_pred_flag
        if (kind != 2)
            slice.u(1, 0).u(1, 0); // no override of the active references, no list modification (l0)
        if (kind == 1)
            slice.u(1, 0); // no list modification (l1)
        // Only reference pictures, those with nonzero nal_ref_idc, carry marking: two flags in an
        // IDR picture, one in others. The B fields write none.
        if ((field.header & 0x60) != 0)
            idr ? slice.u(1, 0).u(1, 0) : slice.u(1, 0); // the reference marking
        slice.se(0).ue(1).u(8, 0xa5); // slice_qp_delta, the loop filter off, then slice data
        append(slice.nal());
    }
    const auto summary = readAll(stream);
    EXPECT_EQ(summary.errors, 0u) << summary.firstError;
    EXPECT_EQ(summary.fieldPictures, 6u);
    EXPECT_EQ(summary.frames, 3u);
    EXPECT_EQ(summary.topFieldFirst, 2u);
    EXPECT_EQ(summary.bottomFieldFirst, 1u);
    EXPECT_EQ(summary.idrFrames, 1u);
    EXPECT_EQ(summary.bipredictedFrames, 1u);
    // The two B fields make one frame, so the run is 1 and not 2.
    EXPECT_EQ(summary.longestBRun, 1);
    // Each field is a picture of its own here, with one slice.
    EXPECT_EQ(summary.slicesPerPicture.largest(), 1);
    EXPECT_EQ(summary.loopFilterOffSlices, 6u);
}

} // namespace
