/*
 * Runs ads inside a real engine with scripted input and checks what the player would see and what
 * the game may notice. The fixture's scene has one button covering the screen, so a click that
 * gets past an ad shows up in gameClicks. Each test loads an ad and steps 1.1 seconds of engine
 * time for the load to finish. After that it finds the overlay's objects by name and reads their
 * text or place, stepping frames so that clicks and changes take effect.
 */
#include "engine/services/AdOverlay.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/BannerOverlay.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardBasedVideoAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// A game scene with one full-screen button, under the ads.
class AdOverlayTest : public ::testing::Test {
protected:
    Engine engine;
    // Attach takes the engine, so this member has to stay below it: members are set up in the
    // order they are declared.
    ScriptedInput& input = ScriptedInput::Attach(engine);
    int gameClicks = 0;

    void SetUp() override {
        // The builder can run more than once in a test, since the rewarded test loads the scene
        // again. Clicks on either build go to the same counter.
        engine.RegisterScene("game", [this] {
            GameObject* canvas = GameObject::CreateWith<RectTransform>("GameCanvas");
            canvas->AddComponent<Canvas>();
            GameObject* button = GameObject::CreateWith<RectTransform>("Play", canvas->transform());
            auto* rt = static_cast<RectTransform*>(button->transform());
            rt->SetAnchorMin({0.0f, 0.0f});
            rt->SetAnchorMax({1.0f, 1.0f});
            rt->SetSizeDelta({0.0f, 0.0f});
            button->AddComponent<Image>();
            button->AddComponent<Button>()->onClick.AddListener([this] { ++gameClicks; });
        });
        engine.LoadSceneNow("game");
        engine.StepFrames(1);
    }

    void ClickCentreOf(const std::string& name) {
        GameObject* target = GameObject::Find(name);
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // own checks.
        ASSERT_NE(target, nullptr) << name;
        std::optional<Rect> rect = CanvasSystem::ScreenRectOf(*target);
        ASSERT_TRUE(rect) << name;
        input.Click(rect->center());
        engine.StepFrames(2);
    }

    std::string Countdown() {
        // A missing label gives a text that matches no expected countdown, so the check fails with
        // a readable message instead of using a null pointer.
        GameObject* label = GameObject::Find("AdCountdown");
        return label ? label->GetComponent<Text>()->text() : "<none>";
    }
};

TEST_F(AdOverlayTest, RewardedOverlayCountsDownBlocksTheGameAndClosesFromItsControl) {
    RewardBasedVideoAd& video = RewardBasedVideoAd::Instance();
    int rewards = 0;
    auto rewarded = video.OnAdRewarded.Subscribe([&](const Reward&) { ++rewards; });
    video.LoadAd(AdRequest::Builder().Build(), "video");
    engine.StepSeconds(1.1f);
    video.Show();
    engine.StepFrames(1);
    EXPECT_EQ(Countdown(), "Reward in 5");
    ASSERT_NE(GameObject::Find("AdTitle"), nullptr);
    EXPECT_EQ(GameObject::Find("AdTitle")->GetComponent<Text>()->text(), "Advertisement");

    input.Click({270.0f, 480.0f}); // the game's button is under the overlay
    engine.StepFrames(2);
    EXPECT_EQ(gameClicks, 0);

    engine.LoadScene("game"); // the overlay stays across scene loads
    engine.StepSeconds(2.0f);
    // One frame and 2 seconds after Show, a little under 3 of the 5 seconds are left, and the
    // count rounds up.
    EXPECT_EQ(Countdown(), "Reward in 3");
    engine.StepSeconds(3.0f);
    EXPECT_EQ(Countdown(), "Reward earned");
    // The reward comes when the countdown ends, before the overlay is closed.
    EXPECT_EQ(rewards, 1);

    ClickCentreOf(AdOverlay::CLOSE_NAME);
    EXPECT_FALSE(AdNetwork::Current().Showing());
    EXPECT_EQ(GameObject::Find("AdOverlay"), nullptr);
    input.Click({270.0f, 480.0f});
    engine.StepFrames(2);
    EXPECT_EQ(gameClicks, 1);
}

// Keeps the pause calls in order, so one comparison checks their number, order and values.
struct PauseRecorder : Behaviour {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// The game reads nothing while a full-window ad shows, the app is paused
// and resumed around it, and a finger that went down under it stays hidden
// until it lifts.
TEST_F(AdOverlayTest, AFullWindowAdHoldsTheGamesInputAndPausesTheApp) {
    auto* recorder = GameObject::Create("Recorder")->AddComponent<PauseRecorder>();
    InterstitialAd ad("unit");
    ad.LoadAd(AdRequest::Builder().Build());
    engine.StepSeconds(1.1f);
    input.KeyDown(KeyCode::RightArrow);
    engine.StepFrames(1);
    ASSERT_TRUE(Input::GetKey(KeyCode::RightArrow));
    ad.Show();
    // No frame is stepped between Show and these checks: the pause call has to arrive inside Show
    // itself.
    EXPECT_EQ(recorder->calls, std::vector<bool>{true});
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow)); // held back within the frame it opened
    EXPECT_TRUE(InputSystem::Get().FullScreenOverlayShown());

    input.KeyDown(KeyCode::LeftArrow);
    input.TouchDown({100.0f, 100.0f});
    engine.StepFrames(1);
    input.TouchMove({300.0f, 100.0f});
    engine.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(InputSystem::Get().State().touches.size(), 1u); // the whole input is still there
    input.TouchUp({300.0f, 100.0f});
    engine.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    engine.StepFrames(1);

    ClickCentreOf(AdOverlay::CLOSE_NAME); // the overlay's own control works
    EXPECT_FALSE(AdNetwork::Current().Showing());
    EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow)); // down under the ad: hidden until it lifts
    EXPECT_FALSE(Input::GetMouseButtonUp(0));        // the close click is not the game's
    input.KeyUp(KeyCode::LeftArrow);
    // RightArrow, held since before the ad, is lifted too, so no key is down when the fresh
    // presses below start.
    input.KeyUp(KeyCode::RightArrow);
    engine.StepFrames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::LeftArrow));
    engine.StepFrames(1);

    input.TouchDown({50.0f, 50.0f});
    input.KeyDown(KeyCode::LeftArrow);
    engine.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    // The new touch lies on the full-screen button but has not lifted, so no click is counted.
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(AdOverlayTest, BannerStripFollowsTheDisplayedBanners) {
    BannerView banner("banner", AdSize::Banner(), AdPosition::Bottom);
    banner.LoadAd(AdRequest::Builder().Build());
    engine.StepSeconds(1.1f);
    // No Show call is needed the first time: the banner is displayed once its load is done. The
    // strip is looked up by name again after each change because hiding removes the object.
    GameObject* strip = GameObject::Find(BannerOverlay::STRIP_NAME);
    ASSERT_NE(strip, nullptr);
    std::optional<Rect> rect = CanvasSystem::ScreenRectOf(*strip);
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->yMin(), 0.0f, 0.5f); // docked at the bottom
    EXPECT_NEAR(rect->center().x, Screen::width() / 2.0f, 0.5f);

    banner.Hide();
    engine.StepFrames(2);
    EXPECT_EQ(GameObject::Find(BannerOverlay::STRIP_NAME), nullptr);
    banner.Show();
    engine.StepFrames(2);
    EXPECT_NE(GameObject::Find(BannerOverlay::STRIP_NAME), nullptr);
    banner.Destroy();
    engine.StepFrames(2);
    EXPECT_EQ(GameObject::Find(BannerOverlay::STRIP_NAME), nullptr);
}

} // namespace
