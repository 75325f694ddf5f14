// SPDX-License-Identifier: MIT
#include "encoder/EncoderLibraryFixture.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace qv::testing {

Messages* collected = nullptr;

namespace {

void append(std::vector<std::string>& target, const char* format, va_list args) {
    // A longer message is cut to 543 characters plus the terminator.
    char buffer[544];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    target.emplace_back(buffer);
}
// The printer of one kind of message: it collects into that kind's lines.
template <std::vector<std::string> Messages::*Lines>
void printer(const char* format, ...) {
    va_list args;
    va_start(args, format);
    append(collected->*Lines, format, args);
    va_end(args);
}

} // namespace

void* collectingCallback(const char* name) {
    if (std::strcmp(name, "err_printf") == 0)
        return reinterpret_cast<void*>(&printer<&Messages::errors>);
    if (std::strcmp(name, "wrn_printf") == 0)
        return reinterpret_cast<void*>(&printer<&Messages::warnings>);
    if (std::strcmp(name, "inf_printf") == 0)
        return reinterpret_cast<void*>(&printer<&Messages::informations>);
    return nullptr;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

bool contains(const std::vector<std::string>& lines, const std::string& piece) {
    for (const auto& line : lines)
        if (line.find(piece) != std::string::npos)
            return true;
    return false;
}

void EncoderLibrary::SetUp() {
    ASSERT_TRUE(library_.loaded()) << library_.error();
    defaults_ = library_.symbol<H264OutVideoDefaultsFn>(QV_ENCODER_DEFAULTS_SYMBOL);
    check_ = library_.symbol<H264OutVideoChkSettingsFn>(QV_ENCODER_CHECK_SYMBOL);
    // A missing symbol fails here, before a test body could call it.
    ASSERT_NE(defaults_, nullptr);
    ASSERT_NE(check_, nullptr);
}

void EncoderLibrary::TearDown() {
    collected = nullptr;
}

AVCEncoderSettings EncoderLibrary::preset(int id, bool pal) {
    AVCEncoderSettings record;
    std::memset(&record, 0xA5, sizeof record);
    defaults_(&record, id, pal ? 1 : 0);
    return record;
}

int EncoderLibrary::check(AVCEncoderSettings& record) {
    // Starts empty, so a second check in one test sees its own messages alone.
    messages_ = {};
    collected = &messages_;
    return check_(&collectingCallback, &record, 3, 0);
}

} // namespace qv::testing
