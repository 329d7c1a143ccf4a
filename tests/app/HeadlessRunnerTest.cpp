/*
 * Drives the headless runner with short scripts and checks its exit status, its error text and the
 * files it leaves behind. A scene registered under the name "Tiny" is built inside the run, and a
 * behaviour in it copies touches, key presses and the frame count into one namespace-level record
 * that the tests read after the run returns. The fixture gives a test its own temporary folder and
 * a 200x400 window, so the expected pixels and frame counts can be worked out by hand. That record
 * and the error stream outlive a single run, so a test that runs more than once clears what it
 * compares again.
 */
#include "app/HeadlessRunner.h"

#include "app/Program.h"
#include "app/ScriptHooks.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Vector2;

// What the tiny scene saw, kept outside the engine that the run destroys.
struct Seen {
    std::vector<engine::Touch> began;
    std::vector<engine::KeyCode> keys;
    // Stays 0 when no frame ran, which is how a script refused before its start is told from one
    // stopped later.
    std::int64_t lastFrame = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<std::string> clickedThrough; // names the hook was asked about
};
Seen seen;

class Probe : public engine::Behaviour {
public:
    // Negative means the scene does not quit by itself.
    int quitAtFrame = -1;
    void Update() override {
        // Filtering on the Began phase records a tap once, although the tap lasts two frames.
        for (const engine::Touch& touch : engine::Input::touches())
            if (touch.phase == engine::TouchPhase::Began)
                seen.began.push_back(touch);
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
            seen.keys.push_back(engine::KeyCode::Escape);
        // Overwritten on each update and written before the quit check below, so the frame that
        // asks to quit is still counted: quitAtFrame 4 leaves 4 here.
        seen.lastFrame = engine::Time::frameCount();
        seen.screenWidth = engine::Screen::width();
        seen.screenHeight = engine::Screen::height();
        if (quitAtFrame >= 0 && engine::Time::frameCount() >= quitAtFrame)
            engine::Application::Quit();
    }
};

// An orthographic camera showing 10 units of height over the window, a red
// square in the middle, a "Target" object at world (1, 2) and an inactive
// "Hidden" one; two active "Panel"s, the first moved off screen, and an
// "Away" one that is only off screen.
void TinyScene(int quitAtFrame = -1) {
    // The value is captured by copy because the builder runs when the scene loads, after this
    // function has returned.
    engine::SceneManager::Register("Tiny", [quitAtFrame] {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        // Half the visible height: 10 units over 400 pixels give 40 pixels a unit, and the 200
        // pixel width shows 5 units.
        camera->orthographicSize = 5.0f;
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);

        auto* square = engine::GameObject::Create("Square");
        auto* renderer = square->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::Sprite::CreateBlank({100.0f, 100.0f});
        renderer->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);

        engine::GameObject::Create("Target")->transform()->SetPosition({1.0f, 2.0f, 0.0f});
        engine::GameObject::Create("Hidden")->SetActive(false);
        // Lands at x = 100 + 50 * 40 = 2100, far right of the window. It has to be created beside
        // a visible namesake so that a click must choose between them.
        engine::GameObject::Create("Panel")->transform()->SetPosition({50.0f, 0.0f, 0.0f});
        engine::GameObject::Create("Panel")->transform()->SetPosition({-1.0f, -2.0f, 0.0f});
        engine::GameObject::Create("Away")->transform()->SetPosition({0.0f, 50.0f, 0.0f});
        engine::GameObject::Create("Probe")->AddComponent<Probe>()->quitAtFrame = quitAtFrame;
    });
}

class HeadlessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is shared by the tests of this program, so leftovers of an earlier one would
        // spoil the counts.
        seen = {};
        // Process id and test name together keep test processes running at the same time out of
        // each other's folders.
        dir = fs::temp_directory_path() / ("headless-runner-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.journalDir = (dir / "journal").string();
        options.width = 200;
        options.height = 400;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Leaves the script path in the options, so a later Run() in the same test would use it again.
    // The temporary stream closes at the end of its statement, which puts the text on disk before
    // the runner opens it.
    int RunScript(const std::string& text, int quitAtFrame = -1) {
        fs::path script = dir / "run.script";
        std::ofstream(script) << text;
        options.scriptPath = script.string();
        return Run(quitAtFrame);
    }
    // Builds a new runner per call, while err keeps collecting across calls.
    int Run(int quitAtFrame = -1) {
        app::HeadlessRunner runner(options, err);
        runner.SetScenes([quitAtFrame] { TinyScene(quitAtFrame); });
        return runner.Run();
    }

    fs::path dir;
    app::Options options;
    std::ostringstream err;
};

// A missing file gives an empty list, while a line that is not valid JSON throws and fails the
// test.
std::vector<nlohmann::json> JsonLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Script taps count y from the top and touches count it from the bottom: 30 becomes 400 - 1 - 30 =
// 369, and the top row 0 becomes 399.
TEST_F(HeadlessRunnerTest, TapsReachTheInputSnapshotWithTheOriginFlipped) {
    ASSERT_EQ(RunScript("frames 1\ntap 20 30\nframes 1\ntap 199 0\n"), 0) << err.str();
    ASSERT_EQ(seen.began.size(), 2u);
    EXPECT_EQ(seen.began[0].fingerId, 0);
    EXPECT_FLOAT_EQ(seen.began[0].position.x, 20.0f);
    EXPECT_FLOAT_EQ(seen.began[0].position.y, 400.0f - 1.0f - 30.0f);
    EXPECT_FLOAT_EQ(seen.began[1].position.x, 199.0f);
    EXPECT_FLOAT_EQ(seen.began[1].position.y, 399.0f);
    // The first frame, frames 1, tap (2), frames 1, tap (2).
    EXPECT_EQ(seen.lastFrame, 7);
    EXPECT_EQ(seen.screenWidth, 200);
    EXPECT_EQ(seen.screenHeight, 400);
}

TEST_F(HeadlessRunnerTest, ClickTapsTheCameraProjectionOrTheHookRect) {
    ASSERT_EQ(RunScript("click Target\n"), 0) << err.str();
    ASSERT_EQ(seen.began.size(), 1u);
    // 40 pixels a unit around the centre (100, 200).
    EXPECT_NEAR(seen.began[0].position.x, 140.0f, 0.01f);
    EXPECT_NEAR(seen.began[0].position.y, 280.0f, 0.01f);

    // Without this reset the touch of the first run would still be in the list and the count below
    // would be 2.
    seen = {};
    fs::path script = dir / "run.script";
    std::ofstream(script) << "click Target\n";
    app::HeadlessRunner runner(options, err);
    runner.SetScenes([] {
        TinyScene();
        app::ScriptHooks::Current().AddScreenRectFinder([](engine::GameObject& object) -> std::optional<engine::Rect> {
            if (object.name != "Target")
                return std::nullopt;
            // Position and size, so the centre is (10 + 30 / 2, 20 + 40 / 2) = (25, 40). Getting
            // that point instead of (140, 280) shows that the hook goes before the camera.
            return engine::Rect(10.0f, 20.0f, 30.0f, 40.0f);
        });
    });
    ASSERT_EQ(runner.Run(), 0) << err.str();
    ASSERT_EQ(seen.began.size(), 1u);
    EXPECT_FLOAT_EQ(seen.began[0].position.x, 25.0f);
    EXPECT_FLOAT_EQ(seen.began[0].position.y, 40.0f);
}

// The Panel created first projects to x = 2100 and is passed over; the second is at (100 - 40, 200
// - 80) = (60, 120).
TEST_F(HeadlessRunnerTest, ClickSkipsAnActiveNamesakeOffScreen) {
    ASSERT_EQ(RunScript("click Panel\n"), 0) << err.str();
    ASSERT_EQ(seen.began.size(), 1u);
    EXPECT_NEAR(seen.began[0].position.x, 60.0f, 0.01f);
    EXPECT_NEAR(seen.began[0].position.y, 120.0f, 0.01f);
}

TEST_F(HeadlessRunnerTest, LinesThatCannotBeCarriedOutStopWithStatus2AndTheLine) {
    struct Case {
        std::string script;
        std::string fragment;
        std::int64_t framesRun;
    };
    // Comment and blank lines count in the reported line number. Valid pixels run from 0 to 199
    // and 0 to 399, so x = 200 is already outside. Unknown commands are found before the first
    // frame, hence 0 frames even with "frames 2" ahead of it, whereas a bad target or position
    // shows up when its line is reached.
    const Case cases[] = {
        // A run starts with one frame; a line that cannot be read stops it before that.
        {"frames 3\nclick Nobody\nframes 5\n", "line 2: no object named 'Nobody'", 4},
        {"# comment\nclick Hidden\n", "line 2: 'Hidden' is not active", 1},
        {"click Away\n", "line 1: 'Away' is off screen at (100, 2200)", 1},
        {"frames 1\n\ntap 200 10\n", "line 3: tap (200, 10) is outside the 200x400 window", 2},
        {"drag 10 10 10 500 1\n", "line 1: drag from (10, 10) to (10, 500) leaves the window", 1},
        {"frames 2\nfly away\nframes 1\n", "line 2: unknown command 'fly'", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        seen = {};
        // Drops the message of the previous case, which could otherwise satisfy the search.
        err.str("");
        EXPECT_EQ(RunScript(c.script), 2);
        EXPECT_NE(err.str().find(c.fragment), std::string::npos) << err.str();
        EXPECT_EQ(seen.lastFrame, c.framesRun);
    }
}

// The 10 MiB name must still be recognisable by its beginning, while the whole message stays below
// 2000 characters.
TEST_F(HeadlessRunnerTest, AHugeNameIsQuotedShortInTheError) {
    const std::string name(10 * 1024 * 1024, 'x');
    EXPECT_EQ(RunScript("click " + name + "\n"), 2);
    EXPECT_NE(err.str().find("line 1: no object named 'xxx"), std::string::npos);
    EXPECT_LT(err.str().size(), 2000u);
}

TEST_F(HeadlessRunnerTest, ScreenshotWritesAPngOfTheFrame) {
    fs::path shot = dir / "shot.png";
    ASSERT_EQ(RunScript("frames 2\nscreenshot " + shot.string() + "\n"), 0) << err.str();
    std::ifstream in(shot, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Must stop the test on a short file, since the comparison below reads eight bytes.
    ASSERT_GT(bytes.size(), 8u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));

    auto image = engine::Texture2D::FromImageBytes(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 200);
    EXPECT_EQ(image->height(), 400);
    // The red unit square covers the centre (40 x 40 pixels); the blue clear elsewhere.
    EXPECT_EQ(image->GetPixel32(100, 200).r, 255);
    EXPECT_EQ(image->GetPixel32(100, 200).b, 0);
    // The square spans about 80 to 120 by 180 to 220, so this corner shows the camera's clear
    // colour.
    EXPECT_EQ(image->GetPixel32(5, 5).r, 0);
    EXPECT_EQ(image->GetPixel32(5, 5).b, 255);
    EXPECT_EQ(image->GetPixel32(5, 5).a, 255);
}

// A file that cannot be written gives status 1, unlike the 2 for a script line that cannot be
// carried out.
TEST_F(HeadlessRunnerTest, UnwritableScreenshotFailsTheRun) {
    EXPECT_EQ(RunScript("screenshot /nonexistent-folder/x.png\n"), 1);
    EXPECT_NE(err.str().find("line 1: screenshot: cannot open '/nonexistent-folder/x.png'"), std::string::npos)
        << err.str();
}

TEST_F(HeadlessRunnerTest, JournalGetsTheSceneLoadAndTheStoreIsCreated) {
    // With no script the run lasts exactly this many frames, the first one included.
    options.frames = 5;
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_EQ(seen.lastFrame, 5);
    std::vector<nlohmann::json> lines = JsonLines(dir / "journal" / "scenes.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["scene"], "Tiny");
    EXPECT_EQ(lines[0]["index"], 0);
    EXPECT_EQ(lines[0]["frame"], 1);
    EXPECT_TRUE(lines[0].contains("time"));
    EXPECT_TRUE(fs::exists(dir / "data" / "settings.sqlite3"));
}

// Counted out: 1 + 3 + 2 = 6 frames before the wait, which would end at 21. Reaching the limit
// still counts as success, and "frames 100" is never reached.
TEST_F(HeadlessRunnerTest, KeysWaitAndFrameLimit) {
    options.frames = 20;
    options.framesGiven = true;
    // key: 2 frames; wait 0.25 s at 60 fps: 15 frames; the limit cuts the wait at 20.
    ASSERT_EQ(RunScript("frames 3\nkey Escape\nwait 0.25\nframes 100\n"), 0) << err.str();
    // The key line takes two frames but the press is reported as down in one of them.
    EXPECT_EQ(seen.keys.size(), 1u);
    EXPECT_EQ(seen.lastFrame, 20);
}

// The quit line adds no frame, so 1 + 2 = 3. In the second run the scene itself quits at frame 4,
// long before the script is through, and the status is 0 as well.
TEST_F(HeadlessRunnerTest, QuitLineAndGameQuitEndTheRun) {
    ASSERT_EQ(RunScript("frames 2\nquit\nframes 50\n"), 0) << err.str();
    EXPECT_EQ(seen.lastFrame, 3);
    seen = {};
    ASSERT_EQ(RunScript("frames 50\n", 4), 0) << err.str();
    EXPECT_EQ(seen.lastFrame, 4);
}

TEST_F(HeadlessRunnerTest, AdsLinesGoToTheHandlerOrAreLoggedWithoutOne) {
    fs::path script = dir / "run.script";
    std::ofstream(script) << "ads fill\nframes 1\nads close\n";
    options.scriptPath = script.string();
    std::vector<std::string> actions;
    auto run = [&](app::ScriptHooks::AdsHandler handler) {
        app::HeadlessRunner runner(options, err);
        // Capturing the parameter by reference works because the run finishes before this lambda
        // returns.
        runner.SetScenes([&handler] {
            TinyScene();
            app::ScriptHooks::Current().SetAdsHandler(handler);
        });
        return runner.Run();
    };

    engine::LogCapture log;
    ASSERT_EQ(run({}), 0) << err.str();
    EXPECT_TRUE(log.Contains("No ad network is present; 'ads fill' ignored"));
    // One starting frame and one from "frames 1": the ads lines take none.
    EXPECT_EQ(seen.lastFrame, 2);

    // An empty string returned by the handler means the action was carried out.
    ASSERT_EQ(run([&](const std::string& action) {
                  actions.push_back(action);
                  return std::string();
              }),
              0)
        << err.str();
    EXPECT_EQ(actions, (std::vector<std::string>{"fill", "close"}));

    EXPECT_EQ(run([](const std::string& action) {
                  return action == "close" ? std::string("no advertisement is showing") : std::string();
              }),
              2);
    EXPECT_NE(err.str().find("line 3: ads: no advertisement is showing"), std::string::npos) << err.str();
}

// The usage error goes to the error stream and the help text to the output stream.
TEST(ProgramTest, BadCommandLineExitsWith2AndHelpWith0) {
    std::ostringstream out, err;
    const char* bad[] = {"minigames", "--frames", "lots"};
    EXPECT_EQ(app::Program::Main(3, bad, out, err), 2);
    EXPECT_NE(err.str().find("--frames needs a whole number"), std::string::npos);
    const char* help[] = {"minigames", "--help"};
    EXPECT_EQ(app::Program::Main(2, help, out, err), 0);
    EXPECT_NE(out.str().find("--headless"), std::string::npos);
}

} // namespace
