// SPDX-License-Identifier: MIT
#include "companions/StreamImporter.h"

#include "companions/CompanionLibraries.h"

#include <cstring>

namespace qv::companions {

// Reads a video file's stream information through the two functions of the importer library, which
// must both be resolved before a StreamImporter exists. A failed reading carries its result code
// and, where the library wrote one, its reason.
std::string StreamReading::reason() const {
    // A library of another make may leave the text without its zero: read no further than the array.
    const std::size_t length = strnlen(info.reason, sizeof info.reason);
    if (length > 0)
        return std::string(info.reason, length);
    return "the importer library gives result " + std::to_string(result);
}

std::optional<StreamImporter> StreamImporter::fromLoadedLibrary() {
    auto* init = reinterpret_cast<MpegInInfoInitFn>(importerInfoInitFunction());
    auto* getInfo = reinterpret_cast<MpegInGetInfoFn>(importerGetInfoFunction());
    if (init == nullptr || getInfo == nullptr)
        return std::nullopt;
    return StreamImporter(init, getInfo);
}

StreamReading StreamImporter::read(const std::string& path) const {
    StreamReading reading;
    reading.info.size = sizeof reading.info;
    reading.result = init_(&reading.info);
    // When the initialisation fails, the file is not read and its code becomes the result.
    if (reading.result == MPEGIN_OK)
        reading.result = getInfo_(path.c_str(), &reading.info);
    // Set again, since the library was free to write to the structure.
    reading.info.size = sizeof reading.info;
    return reading;
}

} // namespace qv::companions
