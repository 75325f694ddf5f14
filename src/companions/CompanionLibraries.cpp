// SPDX-License-Identifier: MIT
#include "companions/CompanionLibraries.h"

#include "qv_config_avc/qv_mpegin.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace qv::companions {

namespace {

// Tried from left to right, so qv_bc_enc_avc wins when both would open.
constexpr std::array<std::string_view, 2> kEncoderCandidates{"qv_bc_enc_avc", "qv_enc_avc"};
constexpr std::array<std::string_view, 2> kImporterCandidates{"qv_mfimport", "qv_mpegin"};

constexpr const char* kImporterInfoInitSymbol = MPEGIN_INFO_INIT_SYMBOL;
constexpr const char* kImporterGetInfoSymbol = MPEGIN_GET_INFO_SYMBOL;

struct CompanionState {
    std::unique_ptr<LibraryHandle> encoder;
    std::unique_ptr<LibraryHandle> importer;
    H264OutVideoDefaultsFn encoderDefaults = nullptr;
    H264OutVideoChkSettingsFn encoderCheck = nullptr;
    void* importerInfoInit = nullptr;
    void* importerGetInfo = nullptr;
    bool importerTried = false; // in this run
};

CompanionState& state() {
    static CompanionState companions;
    return companions;
}

// Stops at the first candidate that opens, whatever it exports.
bool openFirstCandidate(LibraryHandle& handle, std::span<const std::string_view> candidates) {
    for (std::string_view candidate : candidates) {
        if (handle.open(candidate)) {
            return true;
        }
    }
    return false;
}

} // namespace

int32_t loadCompanionLibraries() {
    // Also clears the addresses, so the null test at the end judges this load and not an earlier
    // one.
    releaseCompanionLibraries();
    CompanionState& companions = state();

    companions.encoder = std::make_unique<LibraryHandle>();
    if (openFirstCandidate(*companions.encoder, kEncoderCandidates)) {
        companions.encoderDefaults =
            reinterpret_cast<H264OutVideoDefaultsFn>(companions.encoder->resolve(QV_ENCODER_DEFAULTS_SYMBOL));
        companions.encoderCheck =
            reinterpret_cast<H264OutVideoChkSettingsFn>(companions.encoder->resolve(QV_ENCODER_CHECK_SYMBOL));
    }
    // After a failure the handle and any address that did resolve stay until the next release, so
    // encoderLibrary() can still give the error of a failed lookup.
    if (companions.encoderDefaults == nullptr || companions.encoderCheck == nullptr) {
        return 1;
    }
    return 0;
}

void loadImporterLibrary() {
    CompanionState& companions = state();
    companions.importerTried = true;
    companions.importerInfoInit = nullptr;
    companions.importerGetInfo = nullptr;
    // The importer needs FFmpeg and the 130-odd libraries FFmpeg links, and binding all their calls at load
    // costs more than a probe reads. Binding them when first called is safe: the importer itself links
    // with --no-undefined (and, hardened, binds its own calls at load: -z now), and the loader checks at
    // load that every symbol version each library needs is there, so only a library replaced by an
    // incompatible one of the same version could miss a function, as it would in a program linking FFmpeg.
    companions.importer = std::make_unique<LibraryHandle>(platform::SymbolBinding::OnFirstCall);
    if (openFirstCandidate(*companions.importer, kImporterCandidates)) {
        companions.importerInfoInit = companions.importer->resolve(kImporterInfoInitSymbol);
        companions.importerGetInfo = companions.importer->resolve(kImporterGetInfoSymbol);
    }
}

void releaseCompanionLibraries() {
    CompanionState& companions = state();
    companions.encoderDefaults = nullptr;
    companions.encoderCheck = nullptr;
    companions.importerInfoInit = nullptr;
    companions.importerGetInfo = nullptr;
    companions.importerTried = false;
    companions.encoder.reset();
    companions.importer.reset();
}

H264OutVideoDefaultsFn encoderDefaultsFunction() {
    return state().encoderDefaults;
}
H264OutVideoChkSettingsFn encoderCheckFunction() {
    return state().encoderCheck;
}
namespace {

// The importer library links a whole media framework and only a file import needs it, so a run (one whose
// encoder library loaded) loads it when first asked for, not at its start.
CompanionState& stateWithImporterTried() {
    CompanionState& companions = state();
    // A resolved check function marks a run in progress. Without one, before a load or after a
    // release, asking for the importer must not load it.
    if (!companions.importerTried && companions.encoderCheck != nullptr)
        loadImporterLibrary();
    return companions;
}

} // namespace

void* importerInfoInitFunction() {
    return stateWithImporterTried().importerInfoInit;
}
void* importerGetInfoFunction() {
    return stateWithImporterTried().importerGetInfo;
}
const LibraryHandle* encoderLibrary() {
    return state().encoder.get();
}
const LibraryHandle* importerLibrary() {
    return stateWithImporterTried().importer.get();
}

} // namespace qv::companions
