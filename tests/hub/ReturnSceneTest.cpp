// The way back from a game: the placeholder's "Back" control, the settings
// restored at the end of that frame, the maze game's kept objects, and the
// return scene's loading bar and touch.
#include "HubFlowFixture.h"

#include "hub/LoadingBackMM.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <ostream>

namespace {

using hub::MainAll;

// What a game's last LateUpdate sees of the settings the return path restores.
struct SettingsProbe : engine::Behaviour {
    // The step and multi-touch start with values the test does not expect, 0 and true, so a probe
    // that had not run would fail the checks.
    float fixedStep = 0.0f;
    bool layerZeroIgnored = false;
    bool multiTouch = true;
    // Overwrites the values on each frame, so after the back frame they show the settings late in
    // that frame, before the restore at its end.
    void LateUpdate() override {
        fixedStep = engine::Time::fixedDeltaTime();
        layerZeroIgnored = engine::Physics2D::GetIgnoreLayerCollision(0, 0);
        multiTouch = engine::Input::multiTouchEnabled();
    }
};

struct ReturnFixture : HubFlowFixture {
    // From the hub into the entry's scene.
    void Play(const char* button) {
        // The tap only asks for the scene; the frame after it carries out the load.
        OpenHub();
        Tap(button);
        Frame();
    }
    // The return scene entered straight away; each frame is 1/8 s, so the
    // bar's time is exact.
    static constexpr float STEP = 0.125f;
    // The result is null if the scene holds no such component, so callers assert on it before use.
    hub::LoadingBackMM* EnterReturnScene() {
        OpenHub();
        engine.LoadSceneNow("LoadingBackMM");
        return engine::FindObjectOfType<hub::LoadingBackMM>();
    }
    // A missing label gives "(none)", so a comparison fails with a readable text instead of a null
    // access.
    std::string Label() {
        engine::GameObject* label = engine::GameObject::Find("LoadingLabel");
        return label ? label->GetComponent<engine::Text>()->text() : "(none)";
    }
};

// The button's name doubles as the test name, so it may hold only letters, digits and underscores.
// The index is the value expected in MainAll::_indexGame.
struct SettingsCase {
    const char* button;
    int index;
};

// googletest uses this operator to print the parameter in its messages.
std::ostream& operator<<(std::ostream& out, const SettingsCase& c) {
    return out << c.index << " " << c.button;
}

struct ReturnRestoresSettings : ReturnFixture, testing::WithParamInterface<SettingsCase> {};

TEST_P(ReturnRestoresSettings, AtTheEndOfTheBackFrame) {
    const SettingsCase c = GetParam();
    Play(c.button);
    ASSERT_NE(ActiveScene(), "MainMenuGame");
    // What else a game may change on the way.
    engine::Physics2D::SetGravity({0.0f, -30.0f});
    // Gravity and multi-touch are changed by hand, so that finding their defaults after the return
    // proves a restore.
    engine::Input::SetMultiTouchEnabled(false);
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<SettingsProbe>();

    // The press is handled inside the following frame, so that one frame holds the back control's
    // work, the probe's LateUpdate and the restore, in this order.
    PressForNextFrame("Back");
    Frame(); // the back control's frame
    // Each entry changes one setting and leaves the other at its default: entry 3 runs with a step
    // of 0.005 and entry 10 lets layer 0 ignore itself. The probe must still see these values,
    // since restoring them earlier would change the game's last frame.
    EXPECT_EQ(probe->fixedStep, c.index == 3 ? 0.005f : 0.02f);
    EXPECT_EQ(probe->layerZeroIgnored, c.index == 10);
    EXPECT_FALSE(probe->multiTouch);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(engine::Physics2D::gravity(), engine::Vector2(0.0f, -9.81f));
    EXPECT_EQ(engine::Physics::gravity(), engine::Vector3(0.0f, -9.81f, 0.0f));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(0, 0));
    EXPECT_TRUE(engine::Input::multiTouchEnabled());

    // The return scene is checked one frame after the restore, and _indexGame must still name the
    // game that was played.
    Frame();
    EXPECT_EQ(ActiveScene(), "LoadingBackMM");
    EXPECT_EQ(MainAll::_indexGame, c.index);
}

INSTANTIATE_TEST_SUITE_P(ChangedEntries, ReturnRestoresSettings,
                         testing::Values(SettingsCase{"PlayMisquell", 3}, SettingsCase{"PlaySTPirrendo", 10}),
                         [](const testing::TestParamInfo<SettingsCase>& info) { return info.param.button; });

struct ReturnRemovesMazeObjects : ReturnFixture, testing::WithParamInterface<SettingsCase> {};

TEST_P(ReturnRemovesMazeObjects, OnlyAfterTheMazeGame) {
    const SettingsCase c = GetParam();
    Play(c.button);
    // Plain objects with the names the return path looks for. DontDestroyOnLoad lets them outlive
    // the scene change, so if they are gone afterwards, they were removed on purpose.
    for (const char* name : {"_DataManager", "_GameConfig"})
        engine::DontDestroyOnLoad(engine::GameObject::Create(name));
    Tap("Back");
    Frame();
    ASSERT_EQ(ActiveScene(), "LoadingBackMM");
    // After another game, objects with the same names must be left alone; HubRoot has to survive
    // in each row.
    const bool kept = c.index != MainAll::_PlayCreluneBall;
    EXPECT_EQ(engine::GameObject::Find("_DataManager") != nullptr, kept);
    EXPECT_EQ(engine::GameObject::Find("_GameConfig") != nullptr, kept);
    EXPECT_EQ(engine::GameObject::Find("HubRoot") != nullptr, true);
}

INSTANTIATE_TEST_SUITE_P(Entries, ReturnRemovesMazeObjects,
                         testing::Values(SettingsCase{"PlayObrintBallp", 5}, SettingsCase{"PlaySnake", 6},
                                         SettingsCase{"PlayVendrisk", 0}),
                         [](const testing::TestParamInfo<SettingsCase>& info) { return info.param.button; });

TEST_F(ReturnFixture, BackThroughTheReturnSceneKeepsTheEntry) {
    Play("PlaySnake");
    Tap("Back");
    Frame();
    ASSERT_EQ(ActiveScene(), "LoadingBackMM");
    // Four seconds is past the three during which the return scene ignores a touch, so the tap on
    // "Close" counts.
    Wait(4.0f);
    Tap("Close");
    Frame();
    EXPECT_EQ(ActiveScene(), "MainMenuGame");
    EXPECT_EQ(MainAll::_indexGame, MainAll::_PlaySnake);
    EXPECT_EQ(Tiles(), "001");
    const std::vector<std::string> path = LoadedScenes();
    // Asserted first because end() - 3 is undefined for a shorter list. Only the last three loads
    // are compared, since opening the hub adds loads of its own.
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(path.end() - 3, path.end()),
              (std::vector<std::string>{"scene_Quarnish", "LoadingBackMM", "MainMenuGame"}));
}

TEST_F(ReturnFixture, TouchIsIgnoredBeforeThreeSeconds) {
    hub::LoadingBackMM* loading = EnterReturnScene();
    ASSERT_NE(loading, nullptr);
    // 23 steps of 0.125 s give 2.875 s and the next one exactly 3. An eighth has an exact binary
    // form, so no rounding blurs the limit.
    Frames(23, STEP); // 2.875 s
    EXPECT_EQ(Label(), "LOADING...");
    loading->Close();
    EXPECT_FALSE(engine.HasPendingLoad());

    Frame(STEP); // exactly 3 s: the touch counts, the label has not changed yet
    EXPECT_EQ(Label(), "LOADING...");
    EXPECT_TRUE(engine::GameObject::Find("LoadingSlider"));
    SetSlot(0, true);
    loading->Close();
    EXPECT_TRUE(engine.HasPendingLoad());
    EXPECT_EQ(Tiles(), "001");                               // slot 2 at once
    EXPECT_EQ(engine::Analytics::LoggedEvents().size(), 0u); // no promotion list, no own ad
    Frame();
    EXPECT_EQ(ActiveScene(), "MainMenuGame");
}

TEST_F(ReturnFixture, LabelChangesJustAfterThreeSecondsAndTheTimerStopsAtEight) {
    hub::LoadingBackMM* loading = EnterReturnScene();
    ASSERT_NE(loading, nullptr);
    // Fetched while the bar is visible and kept, because the test later asks this same object
    // whether it was hidden.
    engine::Slider* slider = engine::GameObject::Find("LoadingSlider")->GetComponent<engine::Slider>();
    Frames(12, STEP);
    // 12 steps make 1.5 s, half of the three seconds the bar takes to fill.
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Frames(13, STEP); // 3.125 s
    EXPECT_EQ(Label(), "TOUCH TO CONTINUE!");
    EXPECT_TRUE(loading->_isOK);
    EXPECT_FALSE(slider->gameObject()->activeSelf());

    // 12 + 13 + 39 = 64 steps of 0.125 s, which is exactly 8 s.
    Frames(39, STEP); // 8 s
    EXPECT_FLOAT_EQ(loading->_currentTime, 8.0f);
    Frames(100, 3.0f); // five minutes
    // A timer still counting would be far beyond 8 by now. Stopping it must not block the way on:
    // Close() below still loads the menu.
    EXPECT_FLOAT_EQ(loading->_currentTime, 8.0f);
    EXPECT_EQ(Label(), "TOUCH TO CONTINUE!");
    loading->Close();
    Frame();
    EXPECT_EQ(ActiveScene(), "MainMenuGame");
}

} // namespace
