// Every input a harness ever failed on is kept under tests/fixtures/fuzz/<name>/
// and replayed here with the seed corpus (fuzz/corpus/<name>/): a crash or a
// broken property ends the test's process.
#include "fuzz/targets/FuzzTargets.h"
#include "fuzz/targets/games/GameHarnesses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fuzz {
// Feeds each regular file in a harness's two folders to that harness as raw bytes and expects 0
// back. Both harness tables run through one parameterized test, and the harness name serves as
// folder name and as test name suffix, so it must be unique in its table and made of letters,
// digits and underscores. PrintTo sits in namespace fuzz because gtest finds it by the argument's
// type.
void PrintTo(const NamedHarness& harness, std::ostream* out) {
    *out << harness.name;
}
} // namespace fuzz

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code, a missing folder gives an empty range instead of an exception.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

int Replay(const fuzz::NamedHarness& harness, const fs::path& folder) {
    int count = 0;
    for (const fs::path& file : FilesIn(folder)) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(harness.run(bytes.data(), bytes.size()), 0);
        ++count;
    }
    return count;
}

class RegressionReplayTest : public testing::TestWithParam<fuzz::NamedHarness> {};

TEST_P(RegressionReplayTest, KeptInputsAndSeedsHoldEveryProperty) {
    const fuzz::NamedHarness& harness = GetParam();
    const fs::path source = MINIGAMES_SOURCE_DIR;
    // The count is ignored here, since a harness that has never failed has no kept inputs.
    Replay(harness, source / "tests/fixtures/fuzz" / harness.name);
    EXPECT_GT(Replay(harness, source / "fuzz/corpus" / harness.name), 0) << "every harness has a seed corpus";
}

std::string NameOf(const testing::TestParamInfo<fuzz::NamedHarness>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Harnesses, RegressionReplayTest, testing::ValuesIn(fuzz::Harnesses()), NameOf);
INSTANTIATE_TEST_SUITE_P(GameHarnesses, RegressionReplayTest, testing::ValuesIn(fuzz::GameHarnesses()), NameOf);

} // namespace
