#pragma once
// The encoder and importer libraries of one dialog run: loaded at its start, released at its end.

#include "companions/LibraryHandle.h"
#include "qv_config_avc/qv_enc_avc.h"

#include <cstdint>

namespace qv::companions {

// Drops whatever an earlier run left, then loads the encoder library (first candidate that opens) and,
// when present, the importer library. 1 when the encoder library or one of its two functions is
// missing, else 0.
int32_t loadCompanionLibraries();

// Frees both libraries and forgets every address resolved from them.
void releaseCompanionLibraries();

// Null while no encoder library is loaded or the function is missing.
H264OutVideoDefaultsFn encoderDefaultsFunction();
H264OutVideoChkSettingsFn encoderCheckFunction();

// Resolved when the importer library is present; this module never calls them.
void* importerInfoInitFunction();
void* importerGetInfoFunction();

// Null when not loaded.
const LibraryHandle* encoderLibrary();
const LibraryHandle* importerLibrary();

} // namespace qv::companions
