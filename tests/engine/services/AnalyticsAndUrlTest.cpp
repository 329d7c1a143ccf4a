/*
 * Checks two services that leave a record in the engine's journals: analytics events and opened
 * addresses. Events are read back both from memory and from the JSON lines file on disk. Addresses
 * are filtered first, then journaled, and are handed to a browser program when that is switched
 * on. A small shell script plays the browser and writes down what it was given.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/UrlOpener.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using engine::Analytics;
using engine::Engine;
using engine::UrlOpener;

namespace {

// The process id in the name keeps runs at the same time apart, and a folder left under that name
// is emptied first.
fs::path TempFolder(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// ordered_json keeps the keys in file order, which lets a whole line be compared as text. A line
// that is not valid JSON throws here.
std::vector<nlohmann::ordered_json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(AnalyticsTest, EventsGoToTheJournalFileAndStayInMemory) {
    fs::path folder = TempFolder("analytics-journal");
    Engine engine;
    engine.Journals().SetDirectory(folder.string());
    engine.StepFrames(3);
    Analytics::LogEvent("Game", "PlayCarPickUp", "Click");
    Analytics::LogEvent("Myads", "CheckMyAds", std::string("OK\xff\xfe")); // outside text, not UTF-8

    std::vector<engine::AnalyticsEvent> expected = {{"Game", "PlayCarPickUp", "Click"},
                                                    {"Myads", "CheckMyAds", "OK\xff\xfe"}};
    EXPECT_EQ(Analytics::LoggedEvents(), expected);
    auto lines = ReadLines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Three frames give 0.05 seconds, so a frame lasts 1/60 of a second here.
    EXPECT_EQ(lines[0].dump(), R"({"frame":3,"time":0.05,"event":"Game","param":"PlayCarPickUp","value":"Click"})");
    EXPECT_EQ(lines[1]["event"], "Myads");
    fs::remove_all(folder);
}

TEST(UrlOpenerTest, OnlyWebAndStoreAddressesAreAccepted) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/page", true},
        {"HTTP://example.com", true},
        {"market://details?id=com.a.b", true},
        {"intent://scan/#Intent;end", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-h", false},
        {"https://", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;

    Engine engine;
    engine::LogCapture log;
    UrlOpener::OpenURL("https://example.com/page");
    UrlOpener::OpenURL("intent://scan/#Intent;end");
    const auto& opened = engine.Journals().Entries("urls");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], "https://example.com/page");
    EXPECT_TRUE(log.Contains("OpenURL refused 'intent://scan/#Intent;end'"));
}

TEST(UrlOpenerTest, BrowserGetsTheAddressAsOneArgumentWithoutAShell) {
    fs::path folder = TempFolder("url-opener");
    fs::path out = folder / "argument.txt";
    fs::path program = folder / "fake-browser";
    // Writes the first argument and the number of arguments, as in "address|1".
    std::ofstream(program) << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > '" << out.string() << "'\n";
    fs::permissions(program, fs::perms::owner_all);

    Engine engine;
    UrlOpener::SetBrowserProgram(program.string());
    UrlOpener::OpenURL("https://example.com/ignored"); // not opened without --open-urls
    UrlOpener::SetOpenInBrowser(true);
    // A shell would split or expand these characters. There is no space in it, because an address
    // with one is refused.
    const std::string tricky = "https://example.com/a;echo${IFS}x&b=$(id)|'q'";
    UrlOpener::OpenURL(tricky);

    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(out) && std::chrono::steady_clock::now() < limit) {
        engine.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The shell creates the file before printf fills it, so its existence alone does not mean the
    // text is there.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::stringstream got;
    got << std::ifstream(out).rdbuf();
    EXPECT_EQ(got.str(), tricky + "|1");
    // The first address counts too: it was journaled although no browser was started.
    EXPECT_EQ(engine.Journals().Entries("urls").size(), 2u);

    engine::LogCapture log;
    UrlOpener::SetBrowserProgram((folder / "missing-program").string());
    UrlOpener::OpenURL("https://example.com/");
    EXPECT_TRUE(log.Contains("cannot start"));
    fs::remove_all(folder);
}

} // namespace
