// The libFuzzer program: one binary for every harness, chosen by the
// FUZZ_HARNESS environment variable (scripts/fuzz.sh sets it).
#include "fuzz/targets/FuzzTargets.h"
#include "fuzz/targets/games/GameHarnesses.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
fuzz::Harness chosen = nullptr;

std::vector<fuzz::NamedHarness> AllHarnesses() {
    std::vector<fuzz::NamedHarness> all = fuzz::Harnesses();
    all.insert(all.end(), fuzz::GameHarnesses().begin(), fuzz::GameHarnesses().end());
    return all;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_HARNESS");
    const std::vector<fuzz::NamedHarness> all = AllHarnesses();
    for (const fuzz::NamedHarness& harness : all)
        if (name && std::strcmp(name, harness.name) == 0)
            chosen = harness.run;
    if (!chosen) {
        // FUZZ_HARNESS=list prints the names alone, for scripts.
        const bool list = name && std::strcmp(name, "list") == 0;
        if (!list)
            std::fprintf(stderr, "set FUZZ_HARNESS to one of:\n");
        for (const fuzz::NamedHarness& harness : all)
            std::fprintf(list ? stdout : stderr, "%s\n", harness.name);
        std::exit(list ? 0 : 2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return chosen(data, size);
}
