/* SPDX-License-Identifier: MIT */
#pragma once
// The encoder and importer libraries of one dialog run: the encoder library loaded at its start, the
// importer library when first asked for, both released at its end.

#include "companions/LibraryHandle.h"
#include "qv_config_avc/qv_enc_avc.h"

#include <cstdint>

namespace qv::companions {

// Drops whatever an earlier run left, then loads the encoder library (first candidate that opens). 1 when
// the encoder library or one of its two functions is missing, else 0. The importer library, which is
// optional, is loaded by the first call of one of its accessors below.
int32_t loadCompanionLibraries();

// Loads the importer library alone (first candidate that opens), replacing one loaded before; it is
// optional, so nothing fails.
void loadImporterLibrary();

// Frees both libraries and forgets every address resolved from them.
void releaseCompanionLibraries();

// Null while no encoder library is loaded or the function is missing.
H264OutVideoDefaultsFn encoderDefaultsFunction();
H264OutVideoChkSettingsFn encoderCheckFunction();

// Resolved when the importer library is present (StreamImporter calls them); the first call of a run whose
// encoder library loaded loads it.
void* importerInfoInitFunction();
void* importerGetInfoFunction();

// Null when not loaded; asking for the importer's loads it as above.
const LibraryHandle* encoderLibrary();
const LibraryHandle* importerLibrary();

} // namespace qv::companions
