// The shell's small parts: the link label, the start scene and its splash,
// the delayed effect and the play timer.
#include "ShellFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/CanvasSplash.h"
#include "games/taxi/shell/StartSceneControl.h"
#include "games/taxi/shell/TimerManager.h"
#include "games/taxi/shell/URLButton.h"

namespace taxi::test {
namespace {

struct SmallPartsTest : ShellFixture {};

TEST_F(SmallPartsTest, LinkLabelOpensItsTrimmedTextOncePerPress) {
    Open();
    engine::GameObject* link = engine::GameObject::Create("Link");
    // Inactive until its label exists, so the link is first enabled as a complete object.
    link->SetActive(false);
    auto* button = link->AddComponent<engine::Button>();
    link->AddComponent<URLButton>();
    engine::GameObject* label = engine::GameObject::Create("LinkLabel", link->transform());
    label->AddComponent<engine::Text>()->SetText("  https://example.org/privacy \n");
    link->SetActive(true);
    // Switched off and on again to show that enabling twice does not register the click twice;
    // that would add two entries to the journal.
    link->SetActive(false);
    link->SetActive(true);
    // The journal may already hold entries, so the test counts the growth and not the total.
    const std::size_t before = engine.Journals().Entries("urls").size();
    button->onClick.Invoke();
    const auto& opened = engine.Journals().Entries("urls");
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back()["url"], "https://example.org/privacy");
}

TEST_F(SmallPartsTest, StartSceneLoadsTheGameAfterEightSeconds) {
    engine.RegisterScene("TaxiStart", [] {
        engine::GameObject* object = engine::GameObject::Create("StartScene");
        object->AddComponent<StartSceneControl>();
        engine::GameObject* splash = engine::GameObject::Create("Splash");
        splash->AddComponent<CanvasSplash>();
    });
    engine.LoadSceneNow("HubRootOnly");
    engine.StepFrames(1);
    engine.LoadSceneNow("TaxiStart");
    engine.StepFrames(1);
    EXPECT_FALSE(engine::GameObject::Find("Splash")) << "the splash canvas hides itself";
    // Stops just short of the eight seconds, and the next step passes them: 7.8 + 0.4 = 8.2.
    // Together they pin the load to that gap.
    engine.StepSeconds(7.8f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TaxiStart");
    engine.StepSeconds(0.4f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, SCENE);
}

TEST_F(SmallPartsTest, SplashPicksTabletOrPhoneByShape) {
    Open();
    // Stands alone, attached to no object, so its SetSplash runs only when the test calls it.
    CanvasSplash splash;
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
    engine::Ref<engine::GameObject> phone = engine::GameObject::Create("Phone");
    engine::Ref<engine::GameObject> tablet = engine::GameObject::Create("Tablet");
    splash.SecondSplash = second;
    splash.iPhoneSplash = phone;
    splash.iPadSplash = tablet;
    // Starts hidden, so finding it active later is the work of SetSplash.
    second->SetActive(false);
    splash.SetSplash(); // 540 x 960: a phone
    EXPECT_TRUE(phone->activeSelf());
    EXPECT_FALSE(tablet->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    // Width over height is now 0.75, against 0.5625 before. The frame after it lets the new size
    // take effect before the shape is read again.
    input.SetScreenSize(768, 1024);
    engine.StepFrames(1);
    splash.SetSplash();
    EXPECT_FALSE(phone->activeSelf());
    EXPECT_TRUE(tablet->activeSelf());
}

TEST_F(SmallPartsTest, DelayedEffectPlaysWhenItsTimeIsUp) {
    Open();
    AudioManager& audio = *shell.audio;
    audio.PlayAfterDelay(0.5f, "Finish", 0.5f);
    // Checks at 0.4 and 0.6 seconds lie on either side of the 0.5 second delay.
    Seconds(0.4f);
    EXPECT_FALSE(audio.AS->isPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(audio.AS->isPlaying());
}

TEST_F(SmallPartsTest, PlayTimerAddsTheRunsRealTime) {
    Open();
    TimerManager& timer = *TimerManager::Instance;
    // recordTime marks a start and IncreaseTime adds the time since then to the total, so runs of
    // 2 and 1 seconds make 3. The tolerance allows for whole frames.
    timer.recordTime();
    Seconds(2.0f);
    timer.IncreaseTime();
    EXPECT_NEAR(timer.AdTimer, 2.0f, 0.05f);
    timer.recordTime();
    Seconds(1.0f);
    timer.IncreaseTime();
    EXPECT_NEAR(timer.AdTimer, 3.0f, 0.05f);
    // Time spent without focus is counted in PauseTimer, from losing the focus to getting it back.
    timer.OnApplicationFocus(false);
    Seconds(0.5f);
    timer.OnApplicationFocus(true);
    EXPECT_NEAR(timer.PauseTimer, 0.5f, 0.05f);

    // A second timer must remove its own object and leave Instance pointing at the first, or the
    // time added up so far would be lost.
    engine::GameObject* second = engine::GameObject::Create("SecondTimer");
    second->AddComponent<TimerManager>();
    engine.StepFrames(1);
    EXPECT_FALSE(engine::GameObject::Find("SecondTimer")) << "the first timer stays";
    EXPECT_EQ(TimerManager::Instance.get(), &timer);
}

} // namespace
} // namespace taxi::test
