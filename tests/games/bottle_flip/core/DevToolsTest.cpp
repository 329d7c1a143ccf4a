// The tuning sliders and their stored values, the panel handing them to the
// bottle, the overlay's angle, the log switch and the floor sound.
#include "games/bottle_flip/core/DevTools.h"
#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/GroundCollisionSound.h"
#include "games/bottle_flip/core/RoomBuilder.h"

#include "hub/StoredKeys.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/lib/SoundGroupSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace bottle_flip;
using engine::GameObject;

// Tries the tuning helpers one by one in an empty scene, over a settings store of its own. A
// tuning value goes from its stored key into a row's slider and FloatValue, and from there through
// the panel to the bottle; showing the panel sends the overshoot factor the other way. Log
// settings are shared by the whole process, so the destructor restores them.
struct DevToolsTest : ::testing::Test {
    engine::Engine engine;
    std::shared_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();

    DevToolsTest() {
        engine::LogSettings::SetForced(true);
        engine::PlayerPrefs::Use(store);
        GameData::ForgetInstance();
        engine.RegisterScene("Tools", [] {});
        engine.LoadSceneNow("Tools");
        engine.StepFrames(1);
    }
    ~DevToolsTest() override {
        // One test leaves the log silenced by DebugManager. Without these two calls later tests in
        // the process would inherit that, or the forced state.
        engine::LogSettings::SetForced(false);
        engine::LogSettings::SetEnabled(true);
    }

    TweakableFloat* Row(const std::string& name, float lo, float hi) {
        GameObject* object = GameObject::Create("Row" + name);
        auto* row = object->AddComponent<TweakableFloat>();
        row->slider = object->AddComponent<engine::Slider>();
        row->label = GameObject::Create("Label", object->transform())->AddComponent<engine::Text>();
        row->value = GameObject::Create("Value", object->transform())->AddComponent<engine::Text>();
        // Name and limits are set after AddComponent has returned, so the row can use them only
        // later. Tests step a frame before they read a row.
        row->nameParam = name;
        row->minValue = lo;
        row->maxValue = hi;
        return row;
    }
};

TEST_F(DevToolsTest, ASliderShowsThreeDecimalsAndStoresTheWholeValue) {
    TweakableFloat* row = Row("gravity", 0.0f, 1.0f);
    engine.StepFrames(1);
    EXPECT_EQ(row->label->text(), "gravity");
    EXPECT_EQ(row->value->text(), "0"); // nothing stored: the minimum
    row->slider->SetValue(0.12345f);
    EXPECT_EQ(row->value->text(), "0.123");
    EXPECT_FLOAT_EQ(row->FloatValue.Value(), 0.12345f);
    // The key is "pp" followed by the row's name. The fallback of -1 lies outside the slider's
    // range of 0 to 1, so a value that was never written cannot pass for a stored one.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ppgravity", -1.0f), 0.12345f);
    EXPECT_TRUE(hub::IsReservedKey("ppgravity"));
}

TEST_F(DevToolsTest, StoredSliderValuesReachTheBottleOnceThePanelStarts) {
    // Stored before the rows exist, because they pick the values up when they start. The five
    // numbers differ, so a row wired to the wrong field shows, and each lies inside its row's
    // range, so the slider limits do not change it.
    engine::PlayerPrefs::SetFloat("ppg", 30.0f);
    engine::PlayerPrefs::SetFloat("pph", 3.0f);
    engine::PlayerPrefs::SetFloat("ppv", 12.0f);
    engine::PlayerPrefs::SetFloat("pps", 1.5f);
    engine::PlayerPrefs::SetFloat("ppo", 1.2f);
    auto* bottle = GameObject::Create("Bottle")->AddComponent<BottleControl>();
    GameObject* panelObject = GameObject::Create("Tweaks");
    GameObject* view = GameObject::Create("View", panelObject->transform());
    auto* panel = panelObject->AddComponent<BottleTweaks>();
    panel->rootView = view;
    panel->bottle = bottle;
    panel->gravity = Row("g", 0.0f, 50.0f);
    panel->horizontalSpeed = Row("h", 0.0f, 10.0f);
    panel->verticalSpeed = Row("v", 0.0f, 20.0f);
    panel->speedFlip = Row("s", 0.0f, 3.0f);
    panel->overshootKoeff = Row("o", 0.0f, 3.0f);
    // Called by hand once the fields are set, since rootView was still null when the component was
    // added. This call hides the view; the values reach the bottle only in the next frame.
    panel->Awake();
    EXPECT_FALSE(view->activeSelf());
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(bottle->gravity, 30.0f);
    EXPECT_FLOAT_EQ(bottle->firstKickVector.x, 3.0f);
    EXPECT_FLOAT_EQ(bottle->firstKickVector.y, 12.0f);
    EXPECT_FLOAT_EQ(bottle->speedKoeff, 1.5f);
    EXPECT_FLOAT_EQ(bottle->overshootTimeKoeff, 1.2f);

    // Showing hands the bottle's own factors back to the rows.
    bottle->firstKickPower = 0.5f;
    bottle->SetOvershootKoeff(1.7f);
    panel->Show();
    EXPECT_TRUE(view->activeSelf());
    // No row stands for this factor, and Show puts it back to 1. The overshoot factor keeps the
    // bottle's 1.7, which replaces the 1.2 the row had loaded.
    EXPECT_FLOAT_EQ(bottle->firstKickPower, 1.0f);
    EXPECT_FLOAT_EQ(panel->overshootKoeff->FloatValue.Value(), 1.7f);
    EXPECT_FLOAT_EQ(bottle->overshootTimeKoeff, 1.7f);
    panel->Hide();
    EXPECT_FALSE(view->activeSelf());
    EXPECT_FLOAT_EQ(bottle->gravity, 30.0f);
}

TEST_F(DevToolsTest, TheOverlayAngleIsReducedIntoOneTurn) {
    struct Case {
        float in, out;
    };
    // 370 - 360 = 10 and -10 + 360 = 350. -730 needs three turns added, -730 + 1080 = 350, so a
    // single correction would not be enough.
    for (Case c : {Case{0.0f, 0.0f}, Case{370.0f, 10.0f}, Case{-10.0f, 350.0f}, Case{-730.0f, 350.0f}})
        EXPECT_NEAR(RigidBodyInfoUI::NormalizeAndClapAngle(c.in), c.out, 1e-3f) << c.in;
}

TEST_F(DevToolsTest, TheDebugManagerSilencesTheLogUnlessForced) {
    // The fixture forces the log on, which would override the manager, so forcing has to go before
    // the manager is added.
    engine::LogSettings::SetForced(false);
    engine::LogCapture log;
    GameObject::Create("DebugManager")->AddComponent<DebugManager>();
    engine::Log("Bottle died");
    EXPECT_FALSE(log.Contains("Bottle died"));
    // The manager is still in the scene: forcing wins over it without removing it.
    engine::LogSettings::SetForced(true);
    engine::Log("Bottle died");
    EXPECT_TRUE(log.Contains("Bottle died"));
}

TEST_F(DevToolsTest, TheFloorSoundPlaysOncePerEnabling) {
    engine::SoundGroupSystem& sounds = engine::SoundGroupSystem::Get();
    // The sound system is reached through a global accessor, so sounds still playing from
    // elsewhere would spoil the counts. The same call at the end cleans up for the next user.
    sounds.StopAll();
    ASSERT_TRUE(sounds.Define({"box_drop", {engine::AudioClip::Tone("drop", 440.0f, 5.0f)}, 1.0f, false, 8}));
    GameObject* prop = GameObject::Create("Box");
    auto* sound = prop->AddComponent<GroundCollisionSound>();
    sound->soundName = "box_drop";
    auto* wall = GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();
    auto* floor = GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
    floor->gameObject()->SetLayer(RoomBuilder::GroundLayer());
    auto touch = [&](engine::Collider* other) {
        engine::Collision collision;
        collision.otherSide = other;
        sound->OnCollisionEnter(collision);
    };
    // The wall is not on the ground layer, so it makes no sound and does not use up the one play.
    touch(wall);
    EXPECT_EQ(sounds.PlayingCount("box_drop"), 0);
    for (int bounce = 0; bounce < 3; ++bounce)
        touch(floor);
    EXPECT_EQ(sounds.PlayingCount("box_drop"), 1);
    // Switching the object off and on arms the sound again. The two touches after it add one play
    // to the one still counted, which makes 2.
    prop->SetActive(false);
    prop->SetActive(true);
    touch(floor);
    touch(floor);
    EXPECT_EQ(sounds.PlayingCount("box_drop"), 2);
    sounds.StopAll();
}

} // namespace
