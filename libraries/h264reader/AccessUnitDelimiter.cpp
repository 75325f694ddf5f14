// SPDX-License-Identifier: MIT
// access_unit_delimiter_rbsp().

#include "Parsers.h"
#include "SyntaxElements.h"

namespace qv::h264 {

// Takes just the three-bit code, giving 0 to 7; the trailing bits are left unread.
void parseAccessUnitDelimiter(SyntaxReader& reader, AccessUnitDelimiter& delimiter) {
    delimiter.primaryPicType = int(reader.fixed(3, elements::primary_pic_type));
}

} // namespace qv::h264
