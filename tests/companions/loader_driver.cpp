// SPDX-License-Identifier: MIT
// Runs the companion loader in a process of its own, so each case sees only its own search path,
// and reports what was loaded, one "key=value" line each, for loader_test to compare.
#include "companions/CompanionLibraries.h"

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <string_view>

namespace {

using namespace qv::companions;

constexpr std::array<const char*, 4> kCandidateFiles{"qv_bc_enc_avc.so", "qv_enc_avc.so", "qv_mfimport.so",
                                                     "qv_mpegin.so"};

bool isLoaded(const char* fileName) {
    void* module = dlopen(fileName, RTLD_NOW | RTLD_NOLOAD);
    if (module == nullptr) {
        return false;
    }
    dlclose(module); // drops only the reference NOLOAD just took
    return true;
}

void report(const char* label, const LibraryHandle* handle) {
    std::printf("%s=%s\n", label, handle == nullptr ? "(none)" : handle->path().c_str());
}

void reportLoaded() {
    std::printf("loaded:");
    for (const char* file : kCandidateFiles) {
        if (isLoaded(file)) {
            std::printf(" %s", file);
        }
    }
    std::printf("\n");
}

void reportState() {
    report("encoder", encoderLibrary());
    report("importer", importerLibrary());
    std::printf("defaults=%d check=%d infoInit=%d getInfo=%d\n", encoderDefaultsFunction() != nullptr,
                encoderCheckFunction() != nullptr, importerInfoInitFunction() != nullptr,
                importerGetInfoFunction() != nullptr);
    reportLoaded();
}

void runOnce(bool loadedAtStart = false) {
    std::printf("result=%d\n", loadCompanionLibraries());
    if (loadedAtStart)
        reportLoaded(); // before anything asks for the importer
    if (H264OutVideoDefaultsFn defaults = encoderDefaultsFunction()) {
        std::printf("defaultsCalls=%d\n", defaults(nullptr, 0, 0));
    }
    reportState();
}

} // namespace

// "load": one start; "twice": start, release, start; "release": start, then release; "lazy": one start,
// with what is loaded before the importer is asked for.
int main(int argc, char** argv) {
    const std::string_view scenario = argc > 1 ? argv[1] : "load";
    runOnce(scenario == "lazy");
    if (scenario == "twice" || scenario == "release") {
        releaseCompanionLibraries();
        std::printf("-- released\n");
        reportState();
    }
    if (scenario == "twice") {
        runOnce();
    }
    return 0;
}
