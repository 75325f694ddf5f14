// SPDX-License-Identifier: MIT
// The media library's C entry points. Nothing is thrown across them and nothing is printed.

#include "PictureInput.h"
#include "StreamDemux.h"
#include "StreamOutput.h"

#include "qv_avcmedia.h"

#include <cstdio>
#include <new>
#include <string>

// The handle that C callers hold for an opened video: a plain struct around the C++ object, so
// that the header needs no C++ type. qvMediaInputOpen creates it with new, and qvMediaInputClose
// must be the one to delete it.
struct QvMediaInput {
    std::unique_ptr<qv::media::PictureInput> input;
};

// The handle for a stream being written. It owns its StreamOutput from qvMediaOutputOpen until
// qvMediaOutputClose.
struct QvMediaOutput {
    std::unique_ptr<qv::media::StreamOutput> output;
};

// The handle for a demuxed stream, owning its StreamDemux until qvMediaDemuxClose.
struct QvMediaDemux {
    std::unique_ptr<qv::media::StreamDemux> demux;
};

namespace {

// The caller may pass no error struct, and then the text is dropped. snprintf cuts a text that is
// too long and still ends it with a null character.
void say(QvMediaError* error, const std::string& text) {
    if (error != nullptr)
        std::snprintf(error->text, sizeof error->text, "%s", text.c_str());
}

// Runs `work`, which gives a result and fills `reason`; the reason reaches the caller on any failure.
template <typename Work>
int32_t guarded(QvMediaError* error, Work work) {
    // The result starts as a failure and is set again in both handlers, so an exception from work
    // cannot come out as a success.
    std::string reason;
    int32_t result = QV_MEDIA_FAILED;
    try {
        result = work(reason);
    } catch (const std::bad_alloc&) {
        reason = "out of memory";
        result = QV_MEDIA_FAILED;
    } catch (...) {
        reason = "an unexpected failure";
        result = QV_MEDIA_FAILED;
    }
    // On success and at the end of the stream the text is emptied, so a caller reusing one error
    // struct does not see the message of an earlier call.
    say(error, result == QV_MEDIA_OK || result == QV_MEDIA_END ? std::string() : reason);
    return result;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t qvMediaInputOpen(const char* path,
                                                                const QvEncPictureFormat* format,
                                                                QvMediaInput** input, QvMediaInputInfo* info,
                                                                QvMediaError* error) {
    // Cleared before the arguments are checked, so whichever way the call fails, the caller is
    // left with a null handle, which qvMediaInputClose accepts.
    if (input != nullptr)
        *input = nullptr;
    if (path == nullptr || format == nullptr || input == nullptr || info == nullptr) {
        say(error, "a required argument is null");
        return QV_MEDIA_BAD_ARGUMENT;
    }
    return guarded(error, [&](std::string& reason) {
        // Until the handle exists, the unique_ptr owns the opened input, so it is released if
        // allocating the handle throws.
        auto opened = qv::media::PictureInput::open(path, *format, *info, reason);
        if (!opened)
            return QV_MEDIA_FAILED;
        *input = new QvMediaInput{std::move(opened)};
        return QV_MEDIA_OK;
    });
}

__attribute__((visibility("default"))) int32_t qvMediaInputRead(QvMediaInput* input, QvEncPicture* picture,
                                                                int64_t* duration, QvMediaError* error) {
    // A null duration is allowed and therefore not checked here.
    if (input == nullptr || picture == nullptr) {
        say(error, "a required argument is null");
        return QV_MEDIA_BAD_ARGUMENT;
    }
    return guarded(error, [&](std::string& reason) {
        int64_t lasts = 0;
        const int32_t result = input->input->read(*picture, lasts, reason);
        // The caller's duration is written only along with a picture; at the end or on a failure
        // it keeps its old value.
        if (duration != nullptr && result == QV_MEDIA_OK)
            *duration = lasts;
        return result;
    });
}

__attribute__((visibility("default"))) void qvMediaInputClose(QvMediaInput* input) {
    // Deleting a null handle does nothing. For an open one this ends the life of the decoder's
    // frames, so plane pointers from qvMediaInputRead must no longer be used.
    delete input;
}

__attribute__((visibility("default"))) int32_t
qvMediaOutputOpen(const char* path, int32_t container, const QvEncPictureFormat* format,
                  const uint8_t* headers, int32_t headers_size, QvMediaOutput** output, QvMediaError* error) {
    // As with the input, the handle is null on each failing path once the caller has given a place
    // for it.
    if (output != nullptr)
        *output = nullptr;
    if (path == nullptr || format == nullptr || output == nullptr) {
        say(error, "a required argument is null");
        return QV_MEDIA_BAD_ARGUMENT;
    }
    return guarded(error, [&](std::string& reason) {
        // The container number and the headers go on as they came; the null check above does not
        // cover headers.
        auto opened = qv::media::StreamOutput::open(path, container, *format, headers, headers_size, reason);
        if (!opened)
            return QV_MEDIA_FAILED;
        *output = new QvMediaOutput{std::move(opened)};
        return QV_MEDIA_OK;
    });
}

__attribute__((visibility("default"))) int32_t
qvMediaOutputWrite(QvMediaOutput* output, const QvEncAccessUnit* unit, QvMediaError* error) {
    if (output == nullptr || unit == nullptr) {
        say(error, "a required argument is null");
        return QV_MEDIA_BAD_ARGUMENT;
    }
    return guarded(error, [&](std::string& reason) {
        // StreamOutput tells success as a bool, which is turned into the library's codes here; the
        // reason it fills travels through guarded.
        return output->output->write(*unit, reason) ? QV_MEDIA_OK : QV_MEDIA_FAILED;
    });
}

__attribute__((visibility("default"))) int32_t qvMediaOutputFinish(QvMediaOutput* output,
                                                                   QvMediaError* error) {
    if (output == nullptr) {
        say(error, "a required argument is null");
        return QV_MEDIA_BAD_ARGUMENT;
    }
    return guarded(error, [&](std::string& reason) {
        // Finishing is a call of its own because it can fail and has a reason to give, while
        // closing returns nothing.
        return output->output->finish(reason) ? QV_MEDIA_OK : QV_MEDIA_FAILED;
    });
}

__attribute__((visibility("default"))) void qvMediaOutputClose(QvMediaOutput* output) {
    // Only deletes the handle and calls no finish() here, so a caller who needs to know the
    // outcome calls qvMediaOutputFinish first.
    delete output;
}

__attribute__((visibility("default"))) int32_t qvMediaDemuxOpen(const char* path, QvMediaDemux** demux,
                                                                QvMediaDemuxInfo* info, QvMediaError* error) {
    // Cleared first, so that a failed open leaves no stale handle behind.
    if (demux != nullptr)
        *demux = nullptr;
    if (path == nullptr || demux == nullptr || info == nullptr) {
        say(error, "a required argument is null");
        return QV_MEDIA_BAD_ARGUMENT;
    }
    return guarded(error, [&](std::string& reason) {
        // info is handed straight to StreamDemux::open, so its contents count only when the call
        // returns QV_MEDIA_OK.
        auto opened = qv::media::StreamDemux::open(path, *info, reason);
        if (!opened)
            return QV_MEDIA_FAILED;
        *demux = new QvMediaDemux{std::move(opened)};
        return QV_MEDIA_OK;
    });
}

__attribute__((visibility("default"))) int32_t qvMediaDemuxRead(QvMediaDemux* demux, const uint8_t** data,
                                                                int32_t* size, QvMediaError* error) {
    if (demux == nullptr || data == nullptr || size == nullptr) {
        say(error, "a required argument is null");
        return QV_MEDIA_BAD_ARGUMENT;
    }
    // The result of read() is returned as it is, so QV_MEDIA_END passes through guarded with an
    // empty error text. data and size are references into the caller's variables.
    return guarded(error, [&](std::string& reason) { return demux->demux->read(*data, *size, reason); });
}

__attribute__((visibility("default"))) void qvMediaDemuxClose(QvMediaDemux* demux) {
    // Null is allowed here too, as delete ignores it.
    delete demux;
}

} // extern "C"
