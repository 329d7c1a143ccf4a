#pragma once
// The fuzz harnesses: one function per parser or store, each taking one input
// and checking, beside crashes, the properties its parser promises. A broken
// property ends the process (libFuzzer keeps the input); the regression test
// replays every input kept under tests/fixtures/fuzz/<name>/ through the
// harness of that name, in the normal builds too.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

using Harness = int (*)(const std::uint8_t* data, std::size_t size);

struct NamedHarness {
    const char* name; // also the folder of its corpus and of its kept inputs
    Harness run;
};

const std::vector<NamedHarness>& Harnesses();

// Prints which property failed and aborts.
[[noreturn]] void Fail(std::string_view property, std::string_view detail = {});
inline void Check(bool holds, std::string_view property, std::string_view detail = {}) {
    if (!holds)
        Fail(property, detail);
}
// Keeps the engine's log quiet: a log line per input would be most of the time.
void QuietLog();

int FuzzPromotionList(const std::uint8_t* data, std::size_t size);
int FuzzImageDecoding(const std::uint8_t* data, std::size_t size);
int FuzzConfiguration(const std::uint8_t* data, std::size_t size);
int FuzzScript(const std::uint8_t* data, std::size_t size);
int FuzzCommandLine(const std::uint8_t* data, std::size_t size);
int FuzzInfoHold(const std::uint8_t* data, std::size_t size);
int FuzzSettingsStoreFile(const std::uint8_t* data, std::size_t size);
int FuzzSettingsStoreApi(const std::uint8_t* data, std::size_t size);
int FuzzResources(const std::uint8_t* data, std::size_t size);
int FuzzUrls(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
