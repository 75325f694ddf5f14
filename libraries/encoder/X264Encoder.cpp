// SPDX-License-Identifier: MIT
#include "X264Encoder.h"

#include "CheckRules.h"
#include "X264Mapping.h"
#include "settings/RecordCodes.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Runs an x264 encode behind a handle. openEncoder checks the record, judges its fields, maps them
// to x264's parameters and stores the SPS and PPS; sendPicture then feeds pictures until a null
// picture starts the flush. Coded pictures wait in the handle's queue, from which receiveUnit
// moves one at a time into the current unit whose bytes the host reads. Once flushing, receiveUnit
// itself draws the delayed pictures out of x264. The lock covers printing alone, so calls on one
// handle must not overlap.
constexpr int kNalSps = 7, kNalPps = 8;
// End of sequence: the next picture, if a stream went on, would be an IDR picture.
constexpr uint8_t kEndOfSequence[] = {0, 0, 0, 1, 0x0A};

struct CodedUnit {
    std::vector<uint8_t> bytes;
    bool idr = false;
    char pictureType = 'P';
    int64_t pts = 0;
    int64_t dts = 0;
};

} // namespace

// The handle: x264's encoder with the record it codes and the access units not yet received.
struct QvEncoder {
    qv::encoder::Printers printers;
    std::mutex printing; // x264 may log from its worker threads
    AVCEncoderSettings record{};
    x264_param_t param{};
    x264_t* x264 = nullptr;
    std::vector<uint8_t> headers;
    std::deque<CodedUnit> pending;
    CodedUnit current; // the unit last given; its bytes stay valid until the next call
    // Counts the pictures sent, from 0; the forced picture types and the pulldown pattern follow
    // from this index.
    int64_t pictures = 0;
    int64_t lastPts = 0;
    int64_t fieldClock = 0; // with soft pulldown the encoder times the pictures in field ticks
    // Set once by a null picture and not cleared again, so later pictures are turned away.
    bool flushing = false;
    bool endCodeWritten = false;
    QvEncPictureFormat format{};

    // The destructor's body runs before the members go, so x264 can still log through the printers
    // and the mutex while it closes.
    ~QvEncoder() {
        if (x264)
            x264_encoder_close(x264);
    }
};

namespace qv::encoder {
namespace {

void print(QvMessagePrinter printer, const char* key, const char* note) {
    if (printer)
        printer("%s: %s.", key, note);
}

void logToPrinters(void* context, int level, const char* format, va_list args) {
    auto* encoder = static_cast<QvEncoder*>(context);
    char text[1024];
    // A message longer than 1023 characters is cut here rather than overrunning the buffer.
    std::vsnprintf(text, sizeof text, format, args);
    size_t length = std::strlen(text);
    // x264 ends its messages with a line break, which is dropped so that the printers decide about
    // line ends.
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r'))
        text[--length] = '\0';
    const Printers& printers = encoder->printers;
    const QvMessagePrinter printer = level <= X264_LOG_ERROR     ? printers.error
                                     : level == X264_LOG_WARNING ? printers.warning
                                                                 : printers.information;
    const std::lock_guard lock(encoder->printing);
    if (printer)
        printer("x264: %s", text);
}

// Prints every refusal and, unless quiet, every substitution; false when a field is refused.
bool judgeFields(const Printers& printers, const AVCEncoderSettings& record, bool quiet) {
    // The loop goes on after a refusal, so that one attempt names every field that has to change.
    bool codable = true;
    for (const auto& mapping : fieldMappings()) {
        const FieldVerdict verdict = verdictFor(mapping, record);
        if (verdict.kind == QV_ENC_FIELD_REFUSED) {
            print(printers.error, mapping.key, verdict.note);
            codable = false;
        } else if (verdict.kind == QV_ENC_FIELD_SUBSTITUTED && !quiet) {
            print(printers.warning, mapping.key, verdict.note);
        }
    }
    return codable;
}

void fillFormat(QvEncoder& encoder) {
    const AVCEncoderSettings& r = encoder.record;
    const x264_param_t& p = encoder.param;
    QvEncPictureFormat& f = encoder.format;
    f.width = r.def_horizontal_size;
    f.height = r.def_vertical_size;
    f.chroma_format = r.chroma_format;
    f.bit_depth = r.bit_depth_luma;
    using namespace qv::settings::codes;
    const bool monochrome = r.chroma_format == kMonochrome;
    f.planes = monochrome ? 1 : 3;
    const int horizontalShift = r.chroma_format == k420 || r.chroma_format == k422 ? 1 : 0;
    const int verticalShift = r.chroma_format == k420 ? 1 : 0;
    // Odd sizes round up: 4:2:0 with a width of 1919 has (1919 + 1) >> 1 = 960 chroma samples in a
    // row.
    f.chroma_width = monochrome ? 0 : (f.width + horizontalShift) >> horizontalShift;
    f.chroma_height = monochrome ? 0 : (f.height + verticalShift) >> verticalShift;
    f.bytes_per_sample = f.bit_depth > 8 ? 2 : 1;
    f.time_base_num = static_cast<int32_t>(p.i_timebase_num);
    f.time_base_den = static_cast<int32_t>(p.i_timebase_den);
    // With soft pulldown the pictures are timed in fields, half of x264's unit; x264 passes the time
    // stamps through and times the stream from pic_struct alone.
    if (timedByPulldown(r))
        f.time_base_den *= 2;
    // A frame's length in time base units is the frame time divided by the unit: 25 frames a
    // second on a 1/90000 base gives 90000 / 25 = 3600.
    const int64_t ticks = int64_t{p.i_fps_den} * p.i_timebase_den;
    const int64_t per = int64_t{p.i_fps_num} * p.i_timebase_num;
    f.frame_duration = per > 0 ? ticks / per : 0;
    if (timedByPulldown(r))
        f.frame_duration = 2; // two field ticks a frame before the pattern repeats fields
}

// Copies x264's output for one picture into a unit of its own; x264 reuses its buffers.
void keep(QvEncoder& encoder, const x264_nal_t* nals, int count, int size, const x264_picture_t& out) {
    CodedUnit unit;
    // x264 lays the payloads of one call end to end in memory, so a single copy from the first NAL
    // unit takes the whole picture.
    if (count > 0 && size > 0)
        unit.bytes.assign(nals[0].p_payload, nals[0].p_payload + size);
    unit.idr = out.i_type == X264_TYPE_IDR;
    unit.pictureType = IS_X264_TYPE_I(out.i_type) ? 'I' : IS_X264_TYPE_B(out.i_type) ? 'B' : 'P';
    unit.pts = out.i_pts;
    unit.dts = out.i_dts;
    encoder.pending.push_back(std::move(unit));
}

// With an end-of-sequence code the last unit must be known as the last: one unit stays back until then.
size_t unitsHeldBack(const QvEncoder& encoder) {
    return encoder.record.write_seq_end_code != 0 && !encoder.flushing ? 1 : 0;
}

// Expects a pending unit. Moving it into current frees the bytes handed out by the call before.
int32_t giveUnit(QvEncoder& encoder, QvEncAccessUnit& unit) {
    encoder.current = std::move(encoder.pending.front());
    encoder.pending.pop_front();
    // A unit is the last one only when the queue is empty and x264 holds no delayed picture
    // either; the end code must follow nothing earlier.
    const bool last =
        encoder.flushing && encoder.pending.empty() && x264_encoder_delayed_frames(encoder.x264) == 0;
    if (last && encoder.record.write_seq_end_code != 0 && !encoder.endCodeWritten) {
        encoder.current.bytes.insert(encoder.current.bytes.end(), std::begin(kEndOfSequence),
                                     std::end(kEndOfSequence));
        encoder.endCodeWritten = true;
    }
    const CodedUnit& coded = encoder.current;
    // Taken after the end code is appended, as the insertion may move the bytes.
    unit.data = coded.bytes.data();
    unit.size = static_cast<int32_t>(coded.bytes.size());
    unit.idr = coded.idr ? 1 : 0;
    unit.picture_type = coded.pictureType;
    unit.pts = coded.pts;
    unit.dts = coded.dts;
    return QV_ENC_OK;
}

// The stride is compared in bytes: 1920 samples at 10 bits need 3840. Negative strides fail the
// same test.
bool planesValid(const QvEncoder& encoder, const QvEncPicture& picture) {
    const QvEncPictureFormat& f = encoder.format;
    for (int plane = 0; plane < f.planes; ++plane) {
        const int64_t rowBytes = int64_t{plane == 0 ? f.width : f.chroma_width} * f.bytes_per_sample;
        if (!picture.plane[plane] || picture.stride[plane] < rowBytes)
            return false;
    }
    return true;
}

template <typename Body>
int32_t guarded(Body body) {
    try {
        return body();
    } catch (...) { // memory ran out: nothing may leave the library
        return QV_ENC_FAILED;
    }
}

} // namespace

// The handle is set to null before the checks, so a host finds no stale pointer after a failure.
// Rules are checked before the fields are judged, and x264 is touched only when both accept the
// record.
int32_t openEncoder(const Printers& printers, const AVCEncoderSettings* settings, int32_t options,
                    QvEncoder** encoder, QvEncPictureFormat* format) {
    if (!encoder)
        return QV_ENC_BAD_ARGUMENT;
    *encoder = nullptr;
    if (!checkSettings(settings, printers))
        return QV_ENC_REFUSED;
    if (!judgeFields(printers, *settings, (options & QV_ENC_QUIET) != 0))
        return QV_ENC_REFUSED;
    return guarded([&]() -> int32_t {
        // The unique_ptr closes x264 and frees the handle on each early return below, until
        // release hands it to the host.
        auto handle = std::make_unique<QvEncoder>();
        handle->printers = printers;
        handle->record = *settings;
        x264_param_t& param = handle->param;
        if (x264_param_default_preset(&param, "medium", nullptr) < 0)
            return QV_ENC_FAILED;
        param.pf_log = logToPrinters;
        // x264 keeps this raw pointer for its log calls. The handle lives on the heap and does not
        // move, so the pointer holds for the encoder's life.
        param.p_log_private = handle.get();
        param.i_log_level = X264_LOG_WARNING;
        applyMappings(deriveFacts(handle->record), param);
        // Comes after the mappings because the num_threads row writes i_threads, which would undo
        // the single thread.
        if ((options & QV_ENC_DETERMINISTIC) != 0) {
            param.i_threads = 1;
            param.i_lookahead_threads = 1;
            param.b_sliced_threads = 0;
            param.b_deterministic = 1;
            // x264's AVX-512 routines of the macroblock tree give different bytes for the same pictures
            // from run to run; without them the encode repeats itself.
            param.cpu &= ~X264_CPU_AVX512;
        }
        handle->x264 = x264_encoder_open(&param);
        if (!handle->x264) {
            if (printers.error)
                printers.error("x264 could not open an encoder for these settings.");
            return QV_ENC_FAILED;
        }
        // Reads back the parameters x264 settled on, so that fillFormat and sendPicture work with
        // the values really in use.
        x264_encoder_parameters(handle->x264, &param);
        x264_nal_t* nals = nullptr;
        int count = 0;
        if (x264_encoder_headers(handle->x264, &nals, &count) < 0)
            return QV_ENC_FAILED;
        // x264 also returns an SEI unit here; only the SPS and PPS are kept for the host.
        for (int i = 0; i < count; ++i)
            if (nals[i].i_type == kNalSps || nals[i].i_type == kNalPps)
                handle->headers.insert(handle->headers.end(), nals[i].p_payload,
                                       nals[i].p_payload + nals[i].i_payload);
        fillFormat(*handle);
        if (format)
            *format = handle->format;
        *encoder = handle.release();
        return QV_ENC_OK;
    });
}

int32_t sendPicture(QvEncoder* encoder, const QvEncPicture* picture) {
    if (!encoder || encoder->flushing)
        return QV_ENC_BAD_ARGUMENT;
    if (!picture) {
        encoder->flushing = true;
        return QV_ENC_OK;
    }
    const bool pulldownTimed = timedByPulldown(encoder->record);
    // Time stamps must rise strictly from picture to picture, except with soft pulldown, where the
    // field clock replaces them.
    if (!planesValid(*encoder, *picture) ||
        (!pulldownTimed && encoder->pictures > 0 && picture->pts <= encoder->lastPts))
        return QV_ENC_BAD_ARGUMENT;
    return guarded([&]() -> int32_t {
        x264_picture_t in;
        x264_picture_init(&in);
        in.img.i_csp = encoder->param.i_csp;
        in.img.i_plane = encoder->format.planes;
        for (int plane = 0; plane < encoder->format.planes; ++plane) {
            // x264 copies the samples and never writes through these pointers.
            in.img.plane[plane] = static_cast<uint8_t*>(const_cast<void*>(picture->plane[plane]));
            in.img.i_stride[plane] = picture->stride[plane];
        }
        // Reads the index before it is advanced below, so the first picture is number 0 and
        // becomes an IDR picture.
        in.i_type = forcedPictureType(encoder->record, encoder->pictures);
        if (pulldownTimed) {
            const PictureStructure structure = pictureStructure(encoder->record, encoder->pictures);
            in.i_pic_struct = structure.picStruct;
            in.i_pts = encoder->fieldClock;
            // Each picture starts where the fields of the one before end: the 2:3 pattern gives 0,
            // 2, 5, 7 and 10.
            encoder->fieldClock += structure.fieldTicks;
        } else {
            in.i_pts = picture->pts;
        }
        encoder->lastPts = picture->pts;
        ++encoder->pictures;
        x264_nal_t* nals = nullptr;
        int count = 0;
        x264_picture_t out;
        const int size = x264_encoder_encode(encoder->x264, &nals, &count, &in, &out);
        if (size < 0)
            return QV_ENC_FAILED;
        // A size of 0 is no failure: x264 holds the picture back for its lookahead or for
        // reordering.
        if (size > 0)
            keep(*encoder, nals, count, size, out);
        return QV_ENC_OK;
    });
}

int32_t receiveUnit(QvEncoder* encoder, QvEncAccessUnit* unit) {
    if (!encoder || !unit)
        return QV_ENC_BAD_ARGUMENT;
    return guarded([&]() -> int32_t {
        // With an end code wanted, one waiting unit is not enough before the flush; a second must
        // arrive to prove the first is not the last.
        if (encoder->pending.size() > unitsHeldBack(*encoder))
            return giveUnit(*encoder, *unit);
        if (!encoder->flushing)
            return QV_ENC_AGAIN;
        // A null picture makes x264 give up a delayed one. A call may yield nothing while others
        // remain, hence the loop.
        while (x264_encoder_delayed_frames(encoder->x264) > 0) {
            x264_nal_t* nals = nullptr;
            int count = 0;
            x264_picture_t out;
            const int size = x264_encoder_encode(encoder->x264, &nals, &count, nullptr, &out);
            if (size < 0)
                return QV_ENC_FAILED;
            if (size > 0) {
                keep(*encoder, nals, count, size, out);
                return giveUnit(*encoder, *unit);
            }
        }
        return encoder->pending.empty() ? QV_ENC_END : giveUnit(*encoder, *unit);
    });
}

// The bytes belong to the handle and are filled only at opening, so the pointer holds until
// closeEncoder.
int32_t streamHeaders(QvEncoder* encoder, const uint8_t** data, int32_t* size) {
    if (!encoder || !data || !size)
        return QV_ENC_BAD_ARGUMENT;
    *data = encoder->headers.data();
    *size = static_cast<int32_t>(encoder->headers.size());
    return QV_ENC_OK;
}

void closeEncoder(QvEncoder* encoder) {
    delete encoder;
}

// A host can count the index up from 0 until QV_ENC_BAD_ARGUMENT to walk the whole table.
int32_t describeField(const AVCEncoderSettings* settings, int32_t index, QvEncField* field) {
    const auto mappings = fieldMappings();
    if (!settings || !field || index < 0 || static_cast<size_t>(index) >= mappings.size())
        return QV_ENC_BAD_ARGUMENT;
    const FieldMapping& mapping = mappings[static_cast<size_t>(index)];
    const FieldVerdict verdict = verdictFor(mapping, *settings);
    *field = {mapping.key, verdict.kind, verdict.note};
    return QV_ENC_OK;
}

} // namespace qv::encoder
