// SPDX-License-Identifier: MIT
// nal_unit_header, the first byte of every NAL unit.

#include "Parsers.h"
#include "SyntaxElements.h"

namespace qv::h264 {

NalHeader parseNalHeader(SyntaxReader& reader) {
    reader.fixed(1, elements::forbidden_zero_bit);
    NalHeader header;
    header.refIdc = int(reader.fixed(2, elements::nal_ref_idc));
    header.type = int(reader.fixed(5, elements::nal_unit_type));
    return header;
}

} // namespace qv::h264
