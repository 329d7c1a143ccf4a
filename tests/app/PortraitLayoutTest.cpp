// The hub and each game laid out on the portrait windows of the phones the
// app runs on, 9:16 to 9:21 and 3:4: no control and no label an active
// canvas shows leaves the window.
#include "app/ProgramSetup.h"

#include "hub/MainAll.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Size {
    int width;
    int height;
};

// Every active control and label on a canvas whose rect leaves the window.
std::vector<std::string> OutsideTheWindow(const engine::Engine& engine, Size size) {
    // Returned as readable lines, so a failed comparison prints the names and rects of the
    // offenders.
    std::vector<std::string> outside;
    constexpr float SLACK = 0.5f; // rounding of the layout
    engine.ForEachObject([&](engine::GameObject& object) {
        if (!object.activeInHierarchy())
            return;
        const bool control = object.GetComponent<engine::Selectable>() != nullptr;
        const auto* text = object.GetComponent<engine::Text>();
        // A control counts even without a label, but a text that is disabled or empty shows
        // nothing and is left out.
        if (!control && !(text && text->enabled() && !text->text().empty()))
            return;
        // No rect means there is no canvas position to check.
        std::optional<engine::Rect> rect = engine::CanvasSystem::ScreenRectOf(object);
        if (!rect)
            return;
        // Panels the solitaire keeps parked far off screen are not shown.
        if (rect->xMin() > 2.0f * size.width || rect->yMin() > 2.0f * size.height)
            return;
        // On a 540 wide window a right edge at 540.4 passes and one at 540.6 is reported.
        if (rect->xMin() < -SLACK || rect->yMin() < -SLACK || rect->xMax() > size.width + SLACK ||
            rect->yMax() > size.height + SLACK) {
            std::ostringstream line;
            line << object.name << " at " << rect->xMin() << "," << rect->yMin() << " to " << rect->xMax() << ","
                 << rect->yMax();
            outside.push_back(line.str());
        }
    });
    return outside;
}

struct PortraitLayoutTest : ::testing::TestWithParam<Size> {
    std::filesystem::path dir;
    engine::Engine engine;
    // Must stay below the engine: members are initialised in the order of their declaration, and
    // attaching needs a constructed engine.
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);

    PortraitLayoutTest() {
        // mkdtemp writes the final name over the X characters, so it needs a string it can modify.
        std::string pattern = "/tmp/minigames-layout-XXXXXX";
        dir = mkdtemp(pattern.data());
    }
    ~PortraitLayoutTest() override { std::filesystem::remove_all(dir); }

    // Returns void because the ASSERT macros leave the function with a plain return. The window
    // size is set before the first scene loads, so that scene starts out with the size under test.
    void Open() {
        app::Options options;
        options.headless = true;
        options.dataDir = (dir / "data").string();
        std::ostringstream err;
        ASSERT_TRUE(app::ProgramSetup::Prepare(options, engine, {}, err)) << err.str();
        input.SetScreenSize(GetParam().width, GetParam().height);
        ASSERT_TRUE(app::ProgramSetup::LoadFirstScene(engine, err)) << err.str();
        // Enough game time for the startup scene to hand over to the hub, which the next line
        // confirms.
        engine.StepSeconds(7.5f);
        ASSERT_EQ(engine.ActiveScene().name, "MainMenuGame");
    }
    void Game(int index, const std::string& scene) {
        // Set ahead of the load, so code that runs while the scene starts already finds the chosen
        // game.
        hub::MainAll::_indexGame = index;
        engine.LoadScene(scene);
        engine.StepSeconds(1.5f);
        ASSERT_EQ(engine.ActiveScene().name, scene);
    }
};

// One engine goes through the hub and three games in turn, so a later scene opens with the state
// the earlier ones left.
TEST_P(PortraitLayoutTest, EveryControlStaysInsideTheWindow) {
    Open();
    EXPECT_EQ(OutsideTheWindow(engine, GetParam()), std::vector<std::string>{}) << "hub";
    Game(hub::MainAll::_PlaySnake, "scene_Quarnish");
    EXPECT_EQ(OutsideTheWindow(engine, GetParam()), std::vector<std::string>{}) << "snake";
    Game(hub::MainAll::_PlayCreluneBall, "_GameScene");
    EXPECT_EQ(OutsideTheWindow(engine, GetParam()), std::vector<std::string>{}) << "maze";
    Game(hub::MainAll::_PlaySolite, "OneSceneOnly");
    EXPECT_EQ(OutsideTheWindow(engine, GetParam()), std::vector<std::string>{}) << "solitaire";
}

// 540x1170 is 9:19.5 and 1080x1920 repeats 9:16 at twice the pixels, which shows sizes that fail
// to scale with the window.
INSTANTIATE_TEST_SUITE_P(Portrait, PortraitLayoutTest,
                         ::testing::Values(Size{540, 960}, Size{540, 1170}, Size{540, 1260}, Size{720, 960},
                                           Size{1080, 1920}),
                         [](const auto& info) {
                             // Gives names such as 540x960; gtest allows letters, digits and
                             // underscores here, so a colon or a dash would not do.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
