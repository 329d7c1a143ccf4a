/*
 * Feeds script text to Script::Parse and file paths to Script::Load, then checks the ParseResult
 * that both return. A good script gives commands in source order, with their op, numbers or text,
 * and line number. A bad one gives an error text that names the line and the reason. Errors are
 * matched by fragment, so the rest of a message may change without breaking these tests. The file
 * tests need a writable /tmp, where they build and remove their own folder.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using app::Script;
using app::ScriptOp;

TEST(ScriptTest, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    // The source mixes a CRLF ending, leading and trailing spaces, a comment behind a tab, and a
    // last line with no newline. The exact texts and numbers checked below show that none of these
    // leaks into a command.
    const char* source = "# a run\n"
                         "\n"
                         "wait 1.5\r\n"
                         "frames 10\n"
                         "   tap 100 200  \n"
                         "click Play Button\n"
                         "drag 10 20 30 40 0.5\n"
                         "key escape\n"
                         "\t# indented comment\n"
                         "ads reward\n"
                         "screenshot out/shot 1.png\n"
                         "quit";
    Script::ParseResult result = Script::Parse(source);
    ASSERT_TRUE(result.Ok()) << result.error;
    // Twelve source lines less two comments and one blank line leave nine commands. The test stops
    // here on a mismatch, because the indexing below would otherwise run past the end.
    ASSERT_EQ(result.commands.size(), 9u);
    const auto& c = result.commands;
    EXPECT_EQ(c[0].op, ScriptOp::Wait);
    EXPECT_FLOAT_EQ(c[0].numbers[0], 1.5f);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].op, ScriptOp::Frames);
    EXPECT_FLOAT_EQ(c[1].numbers[0], 10.0f);
    EXPECT_EQ(c[2].op, ScriptOp::Tap);
    EXPECT_EQ(c[2].numbers, (std::vector<float>{100.0f, 200.0f}));
    EXPECT_EQ(c[3].op, ScriptOp::Click);
    // A name runs to the end of the line, so its inner space is kept and needs no quotes.
    EXPECT_EQ(c[3].text, "Play Button");
    EXPECT_EQ(c[4].op, ScriptOp::Drag);
    EXPECT_EQ(c[4].numbers, (std::vector<float>{10.0f, 20.0f, 30.0f, 40.0f, 0.5f}));
    EXPECT_EQ(c[5].op, ScriptOp::Key);
    EXPECT_EQ(c[5].text, "escape");
    EXPECT_EQ(c[6].op, ScriptOp::Ads);
    EXPECT_EQ(c[6].text, "reward");
    EXPECT_EQ(c[7].op, ScriptOp::Screenshot);
    EXPECT_EQ(c[7].text, "out/shot 1.png");
    EXPECT_EQ(c[8].op, ScriptOp::Quit);
    EXPECT_EQ(c[8].line, 12);
}

TEST(ScriptTest, BadLineIsRefusedWithItsNumber) {
    struct Case {
        std::string source;
        std::string fragment;
    };
    // An expected text may stop early: the four-number drag leaves out how many numbers were got.
    // The last entry passes its length, 19, to std::string, because a plain literal would end at
    // the NUL and the parser would never see that byte.
    const Case cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
        {"wait\n", "line 1: wait takes 1 number(s), got 0"},
        {"wait -1\n", "line 1: wait needs seconds >= 0"},
        {"wait 1s\n", "line 1: wait: '1s' is not a number"},
        {"wait nan\n", "line 1: wait: 'nan' is not a number"},
        {"frames 2.5\n", "line 1: frames needs a whole number"},
        {"\n\ntap 10\n", "line 3: tap takes 2 number(s), got 1"},
        {"tap 10 20 30\n", "line 1: tap takes 2 number(s), got 3"},
        {"tap -1 20\n", "line 1: tap needs X and Y >= 0"},
        {"drag 1 2 3 4\n", "line 1: drag takes 5 number(s)"},
        {"click\n", "line 1: click needs an object name"},
        {"key\n", "line 1: key needs one key name"},
        {"key space bar\n", "line 1: key needs one key name"},
        {"key hyperspace\n", "line 1: unknown key 'hyperspace'"},
        {"ads maybe\n", "line 1: ads needs fill, nofill, reward or close"},
        {"screenshot\n", "line 1: screenshot needs a file name"},
        {"quit now\n", "line 1: quit takes no arguments"},
        {"Wait 1\n", "line 1: unknown command 'Wait'"},
        // At most a day of game time; 1e30 used to overflow the frame count.
        {"wait 1e30\n", "line 1: wait takes at most 86400 seconds"},
        {"wait 86400.5\n", "line 1: wait takes at most 86400 seconds"},
        {"drag 1 2 3 4 1e30\n", "line 1: drag takes at most 86400 seconds"},
        {"drag 1 2 3 4 inf\n", "line 1: drag: 'inf' is not a number"},
        {std::string("screenshot a\0b.png\n", 19), "line 1: the file name holds a NUL byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Script::ParseResult result = Script::Parse(c.source);
        ASSERT_FALSE(result.Ok());
        // Parsing is all or nothing. In the first case "wait 1" is good, yet the bad second line
        // leaves no commands at all.
        EXPECT_TRUE(result.commands.empty());
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
    }
}

TEST(ScriptTest, ABadLineIsQuotedShortAndEscaped) {
    // The unknown word is over 100,000 characters long and ends in a terminal escape sequence, so
    // quoting it whole would flood the message and pass control bytes on to whoever prints it.
    const Script::ParseResult result = Script::Parse("wait 1\njump" + std::string(100000, 'x') + "\x1b[2J\n");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("line 2: unknown command 'jumpxxx"), std::string::npos);
    EXPECT_LT(result.error.size(), 500u);
    EXPECT_EQ(result.error.find('\x1b'), std::string::npos);
    // The limit itself is allowed for both commands; the table above refuses 86400.5.
    EXPECT_TRUE(Script::Parse("wait 86400\ndrag 1 2 3 4 86400\n").Ok());
}

TEST(ScriptTest, FilesThatCannotBeAScriptAreRefused) {
    // mkdtemp writes the final name over the six X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char folder[] = "/tmp/script-test-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::filesystem::path dir = folder;
    const std::filesystem::path huge = dir / "huge.script";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next one changes the file size.
    std::ofstream(huge) << "wait 1\n";
    std::filesystem::resize_file(huge, 16u * 1024u * 1024u + 1u); // sparse: cheap to make
    const std::filesystem::path limit = dir / "limit.script";
    std::ofstream(limit) << "wait 1\n";
    std::filesystem::resize_file(limit, 16u * 1024u * 1024u);
    struct Case {
        std::string path;
        std::string fragment;
    };
    const Case cases[] = {
        {"/nonexistent/run.script", "/nonexistent/run.script"},
        {dir.string(), "is a folder"}, // used to run as an empty script
        {huge.string(), "larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        const Script::ParseResult result = Script::Load(c.path);
        ASSERT_FALSE(result.Ok()) << c.path;
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
    }
    // Exactly at the limit the file is read (and its NUL padding is a bad line).
    const Script::ParseResult atLimit = Script::Load(limit.string());
    EXPECT_NE(atLimit.error.find("line 2"), std::string::npos) << atLimit.error;
    std::filesystem::remove_all(dir);
}

} // namespace
