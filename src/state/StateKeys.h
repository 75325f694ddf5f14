/* SPDX-License-Identifier: MIT */
#pragma once
// Every key the dialog exchanges with its pages, with the record field behind it: the one table from
// which both the showing of the record and the writing of received states are derived.

#include "qv_config_avc/qv_config_avc.h"
#include "state/ChoiceList.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace qv::state {

// The container page that shows a key.
enum class Tab { Basic, Advanced };

enum class KeyKind {
    Number,      // an int field, shown shifted by `shownOffset`
    Choice,      // an int field shown as an item of `choices`
    ProfileName, // profile_id through the profile name table
    LevelName,   // level_id through the level name table
    FrameRate,   // the double frame_rate: an item of the frame-rate list or the custom rate
    FieldOrder,  // a choice that only interlaced pictures can change
};

struct StateKey {
    const char* key;
    Tab tab;
    KeyKind kind;
    std::size_t fieldOffset; // byte offset of the field (of the element, for arrays)
    uint32_t lockFlag = 0;   // dialog option flag that greys the key out
    const ChoiceList<int>& (*choices)() = nullptr;
    bool hasFallback = false; // a code or text outside the list stands for fallbackCode
    int fallbackCode = 0;
    int shownOffset = 0; // the page sees field + shownOffset
};

// In the order the keys are shown and written.
std::span<const StateKey> stateKeys();

int32_t readIntField(const AVCEncoderSettings& record, const StateKey& key);
void writeIntField(AVCEncoderSettings& record, const StateKey& key, int32_t value);

// A number key's field shifted by its offset, or the other way; both stop at the ends of the field's
// range, so that a record's extreme value never overflows on its way to a page.
int32_t shiftedValue(int32_t value, int offset);

} // namespace qv::state
