/*
 * Checks how preparing the program seeds the global random generator, for a window and a headless
 * run, with and without a given seed. The generator is put into a known state before each case,
 * and its state afterwards is compared with that of a generator built from the expected seed, or
 * with the known state if nothing should have changed.
 */
#include "app/ProgramSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The seed the window used, read back from its log line.
std::optional<int> LoggedSeed(const engine::LogCapture& log) {
    // The prefix is 12 characters long, so substr(12) starts at the number.
    for (const engine::LogLine& line : log.Lines())
        if (line.text.rfind("Random seed ", 0) == 0)
            return std::stoi(line.text.substr(12));
    return std::nullopt;
}

TEST(ProgramSetupTest, WindowWithoutSeedSeedsFromTheClockHeadlessAndSeedStayFixed) {
    fs::path dir = fs::temp_directory_path() / ("program-setup-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The seed line is written before anything can switch the log off.
    struct LogOn {
        // Remembered so that the destructor can give later tests the setting they had.
        bool was = engine::LogSettings::IsEnabled();
        LogOn() { engine::LogSettings::SetEnabled(true); }
        ~LogOn() { engine::LogSettings::SetEnabled(was); }
    } logOn;
    struct Case {
        bool headless;
        std::optional<int> seed;
        bool seedsFromClock;
    };
    const Case cases[] = {{false, std::nullopt, true}, {false, 7, false}, {true, std::nullopt, false}, {true, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "headless " << c.headless << " seed " << c.seed.value_or(-1));
        engine::Random::InitState(12345);
        const engine::Random::State before = engine::Random::Global().GetState();
        app::Options options;
        options.headless = c.headless;
        options.seed = c.seed;
        options.dataDir = (dir / "data").string();
        engine::LogCapture log;
        {
            // The inner scope destroys the engine before the next case builds its own.
            engine::Engine engine;
            std::ostringstream err;
            ASSERT_TRUE(app::ProgramSetup::Prepare(options, engine, [] {}, err)) << err.str();
        }
        std::optional<int> logged = LoggedSeed(log);
        const engine::Random::State after = engine::Random::Global().GetState();
        if (c.seedsFromClock) {
            ASSERT_TRUE(logged.has_value());
            // The logged number alone must be enough to reproduce the run.
            EXPECT_EQ(after, engine::Random(*logged).GetState());
        } else {
            EXPECT_FALSE(logged.has_value());
            EXPECT_EQ(after, c.seed ? engine::Random(*c.seed).GetState() : before);
        }
    }
    fs::remove_all(dir);
}

} // namespace
