/*
 * Checks the command line parser by passing it argument vectors directly, without a program name
 * in front. Accepted and refused lines sit in two tables, each run by a loop that parses one row
 * and tests either the resulting options or the error text. The remaining tests cover the values
 * left by an empty line and the help text.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using app::CommandLine;
using app::Options;

// An empty argument list has to parse without error, so these values are what a run gets when no
// option is given.
TEST(CommandLineTest, Defaults) {
    CommandLine::Result result = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_TRUE(result.Ok()) << result.error;
    const Options& o = result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.fps, 60);
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_TRUE(o.dataDir.empty());
}

// Each row pairs arguments with a predicate over the parsed options, so a row checks only the
// fields it is about. To cover another accepted form, add a row.
TEST(CommandLineTest, GoodCommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::function<bool(const Options&)> check;
    };
    // Values may follow as the next argument or after an equals sign, and the size separator may
    // be x or X. A leading minus after --seed has to be read as its value, not as another option.
    // Zero frames is valid and must also set framesGiven.
    const Case cases[] = {
        {{"--headless", "--script", "s.txt"}, [](const Options& o) { return o.headless && o.scriptPath == "s.txt"; }},
        {{"--headless", "--frames", "0"}, [](const Options& o) { return o.frames == 0 && o.framesGiven; }},
        {{"--fps", "30"}, [](const Options& o) { return o.fps == 30; }},
        {{"--fps=120"}, [](const Options& o) { return o.fps == 120; }},
        {{"--data-dir", "/tmp/d", "--journal", "/tmp/j"},
         [](const Options& o) { return o.dataDir == "/tmp/d" && o.journalDir == "/tmp/j"; }},
        {{"--seed", "-7"}, [](const Options& o) { return o.seed == -7; }},
        {{"--seed", "2147483647"}, [](const Options& o) { return o.seed == 2147483647; }},
        {{"--size", "720x1280"}, [](const Options& o) { return o.width == 720 && o.height == 1280; }},
        {{"--size=300X200"}, [](const Options& o) { return o.width == 300 && o.height == 200; }},
        {{"--log"}, [](const Options& o) { return o.log; }},
        {{"-h"}, [](const Options& o) { return o.help; }},
        // --help wins over a combination that is otherwise refused.
        {{"--script", "s.txt", "--help"}, [](const Options& o) { return o.help; }},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        // Adds the joined arguments to any failure below, since every row fails at the same source
        // line.
        SCOPED_TRACE(line);
        CommandLine::Result result = CommandLine::Parse(c.args);
        // Stops the whole test at the first refused row, so later rows are not tried.
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_TRUE(c.check(result.options));
    }
}

// Each row pairs a refused line with a piece of the message it must produce. Matching a fragment
// leaves the rest of the wording free to change, while still requiring the option or the offending
// value to be named.
TEST(CommandLineTest, BadCommandLinesNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    // The rows cover unknown names, missing or empty values, trailing characters, out-of-range
    // numbers and a refused combination. The seed 4294967296 is 2 to the power 32, which would
    // wrap to 0 if it were cut to 32 bits instead of refused.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--frames"}, "--frames needs a value N"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--frames", "10x"}, "'10x'"},
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "1.5"}, "--fps"},
        {{"--fps", "100000"}, "--fps"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", ""}, "--seed"},
        {{"--size", "540"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540x"}, "--size"},
        {{"--size", "x960"}, "--size"},
        {{"--size", "-540x960"}, "--size"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--log=yes"}, "--log takes no value"},
        {{"--script", "s.txt"}, "--script needs --headless"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        CommandLine::Result result = CommandLine::Parse(c.args);
        ASSERT_FALSE(result.Ok());
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
    }
}

TEST(CommandLineTest, HelpListsEveryOption) {
    std::string help = CommandLine::Help();
    // Goes through the parser's own table, so a new option is checked here without changing the
    // test.
    for (const app::OptionRow& row : CommandLine::Table())
        EXPECT_NE(help.find(row.name), std::string::npos);
    EXPECT_NE(help.find("screenshot FILE"), std::string::npos);
}

} // namespace
