// SPDX-License-Identifier: MIT
#include "EncodeProgress.h"

#include <algorithm>
#include <cmath>

namespace avcconfig {

namespace {

// Often enough to look alive, seldom enough to cost nothing and not to flicker.
constexpr auto kRedrawInterval = std::chrono::milliseconds(250);

// Rounds to whole seconds and takes a negative time as 0. 65.4 gives "1:05" and 3725 gives
// "1:02:05"; hours appear only from 3600 on.
std::string durationText(double seconds) {
    const auto whole = int64_t(std::lround(std::max(0.0, seconds)));
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                      static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(whole / 60),
                      static_cast<long long>(whole % 60));
    return text;
}

} // namespace

std::string bitRateText(double bitsPerSecond) {
    char text[32];
    // The unit is chosen before rounding, so 999999 is still printed as "1000 kbit/s".
    if (bitsPerSecond >= 1e6)
        std::snprintf(text, sizeof text, "%.2f Mbit/s", bitsPerSecond / 1e6);
    else
        std::snprintf(text, sizeof text, "%.0f kbit/s", bitsPerSecond / 1e3);
    return text;
}

// The window holds the frames of one second, rounded: 30 at 29.97 fps. It is at least 1, so a rate
// below half a frame a second still leaves a unit to measure.
EncodeProgress::EncodeProgress(double frameRate, int64_t expectedFrames, std::FILE* terminal)
    : frameRate_(frameRate), expectedFrames_(expectedFrames), terminal_(terminal),
      windowUnits_(std::size_t(std::max<long>(1, std::lround(frameRate)))) {}

void EncodeProgress::unitWritten(int64_t bytes) {
    ++unitsWritten_;
    bytesWritten_ += bytes;
    window_.push_back(bytes);
    // A running sum saves adding up the window for each unit. It must change with every push and
    // pop: at 25 fps, the 26th unit drops the first.
    windowBytes_ += bytes;
    if (window_.size() > windowUnits_) {
        windowBytes_ -= window_.front();
        window_.pop_front();
    }
    // A stream shorter than a second has its peak over all of it.
    peakBitRate_ = std::max(peakBitRate_, double(windowBytes_) * 8 * frameRate_ / double(window_.size()));
}

double EncodeProgress::averageBitRate() const {
    // 100000 bytes in 50 units at 25 fps are 800000 bits over 2 seconds, so 400000 a second.
    // Without units the division would be 0 by 0.
    return unitsWritten_ == 0 ? 0 : double(bytesWritten_) * 8 / secondsCoded();
}

double EncodeProgress::secondsTaken() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void EncodeProgress::redraw() {
    if (terminal_ == nullptr)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - drawn_ < kRedrawInterval)
        return;
    drawn_ = now;
    const double taken = secondsTaken();
    const double speed = taken > 0 ? double(picturesSent_) / taken : 0;
    std::string line = "frame " + std::to_string(picturesSent_);
    if (expectedFrames_ > 0)
        line += "/" + std::to_string(expectedFrames_);
    char rate[32];
    std::snprintf(rate, sizeof rate, "  %.1f fps  ", speed);
    line += rate + bitRateText(averageBitRate());
    // 200 pictures to go at 50 a second give "0:04 left". The part disappears once the estimated
    // total is reached, even if more pictures come.
    if (expectedFrames_ > picturesSent_ && speed > 0)
        line += "  " + durationText(double(expectedFrames_ - picturesSent_) / speed) + " left";
    // Spaces cover what a longer line before left.
    const std::size_t width = line.size();
    // After a line of 40 characters, one of 36 gets 4 spaces. The width kept for next time leaves
    // the padding out.
    line.append(lineWidth_ > width ? lineWidth_ - width : 0, ' ');
    lineWidth_ = width;
    std::fprintf(terminal_, "\r%s", line.c_str());
    std::fflush(terminal_);
}

void EncodeProgress::clearLine() {
    // With no line on the screen nothing is printed, so a second call in a row has no effect.
    if (terminal_ == nullptr || lineWidth_ == 0)
        return;
    std::fprintf(terminal_, "\r%s\r", std::string(lineWidth_, ' ').c_str());
    std::fflush(terminal_);
    lineWidth_ = 0;
}

} // namespace avcconfig
