/* SPDX-License-Identifier: MIT */
#pragma once
// What an encode has done so far: a progress line for a person watching the terminal, redrawn in place a
// few times a second, and the bit rates of the summary.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

namespace avcconfig {

class EncodeProgress {
public:
    // `expectedFrames` is 0 when the length of the input is not known; the line is drawn on `terminal`,
    // or nowhere when it is null.
    EncodeProgress(double frameRate, int64_t expectedFrames, std::FILE* terminal);

    void pictureSent() { ++picturesSent_; }
    // One coded access unit of `bytes` bytes.
    void unitWritten(int64_t bytes);
    // Redraws the line when the last drawing is old enough.
    void redraw();
    // Removes the line, before anything else is printed.
    void clearLine();

    int64_t picturesSent() const { return picturesSent_; }
    int64_t unitsWritten() const { return unitsWritten_; }
    // Bits a second over the units written, and the most over any one second of them (a window of as
    // many units as a second has frames); 0 before the first unit.
    double averageBitRate() const;
    double peakBitRate() const { return peakBitRate_; }
    double secondsCoded() const { return double(unitsWritten_) / frameRate_; }
    double secondsTaken() const;

private:
    double frameRate_;
    int64_t expectedFrames_;
    std::FILE* terminal_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point drawn_{};
    int64_t picturesSent_ = 0;
    int64_t unitsWritten_ = 0;
    int64_t bytesWritten_ = 0;
    std::deque<int64_t> window_; // the bytes of the last units, one second of them at the most
    std::size_t windowUnits_;
    int64_t windowBytes_ = 0;
    double peakBitRate_ = 0;
    std::size_t lineWidth_ = 0; // of the line drawn last
};

// "4.00 Mbit/s", "850 kbit/s"
std::string bitRateText(double bitsPerSecond);

} // namespace avcconfig
