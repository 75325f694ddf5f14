/* SPDX-License-Identifier: MIT */
#pragma once
// A DVD information file as stream information: the title set's first video object beside it when it
// can be read, else the video attributes the information file itself declares.

#include "qv_config_avc/qv_mpegin.h"

#include <cstdint>
#include <span>
#include <string>

namespace qv::importer {

// `head` holds the start of the information file at `path`.
int32_t importDvdInfoFile(const std::string& path, std::span<const uint8_t> head, MpegInStreamInfo& info);

// The name of the first video object of the title set whose information file is `path`
// (VTS_01_0.IFO gives VTS_01_1.VOB, in the same letter case), or empty for any other name.
std::string firstVideoObjectBeside(const std::string& path);

} // namespace qv::importer
