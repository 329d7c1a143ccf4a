/*
 * Drives the program's own promotion window with app lists and icons served by the fixture's local
 * server. The tests start with a list, wait until the needed icons have arrived, then show the
 * window and check which record it chose, its countdown, its buttons and what the ad policy logs.
 * The window keeps its place in the list between shows, so the order of calls decides the record
 * expected next.
 */
#include "PromotionFixture.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace {

using hub::InterMyAds;
using promotion_test::PromotionTest;
using promotion_test::Record;

class InterMyAdsTest : public PromotionTest {
protected:
    void StartWithThreeApps() {
        Start("h" + Record(0, "key_a", "App A", "https://s.example/a", "com.a", 60, server.Icon("a")) +
              Record(1, "key_b", "App B", "https://s.example/b", "com.b", 30, server.Icon("b")) +
              Record(2, "key_c", "App C", "https://s.example/c", "com.c", 0, server.Icon("c")));
        // The window stays hidden for a record without an icon, so the tests begin only when the
        // icons are there.
        ASSERT_TRUE(WaitForIcons());
    }
    // Shows the window and answers the record it shows, or -1 when it stayed
    // hidden; closes it again.
    int ShowOnce() {
        const bool shown = window()->ShowInterstitial();
        // The answer and the visible state must agree, for a refused show as well.
        EXPECT_EQ(shown, window()->gameObject()->activeSelf());
        if (!shown)
            return -1;
        // Read before closing, while the record still belongs to this show.
        const int record = window()->_currentAdsShow;
        window()->gameObject()->SetActive(false);
        return record;
    }
};

TEST_F(InterMyAdsTest, NothingToShowWithoutAList) {
    Start("no records");
    // Waits for the one list request to end; without that, an empty window could just mean that
    // the list was still on its way.
    ASSERT_TRUE(StepUntil([this] { return server.ListRequests() == 1 && !ads()->IsListDownloading(); }));
    ASSERT_NE(InterMyAds::GetInstance(), nullptr);
    EXPECT_FALSE(window()->CheckInsterstitialAvailable());
    EXPECT_FALSE(window()->ShowInterstitial());
    EXPECT_FALSE(window()->gameObject()->activeSelf());
}

TEST_F(InterMyAdsTest, ChoiceSequenceWithNoneInstalled) {
    StartWithThreeApps();
    EXPECT_TRUE(window()->CheckInsterstitialAvailable());
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i)
        shown.push_back(ShowOnce());
    // Records are taken in list order and the fourth show wraps round to 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(InterMyAdsTest, ChoiceSequenceSkipsTheInstalledApp) {
    // Set before the list is loaded. Record 1 is then passed over without using up a show, so the
    // sequence is 0, 2, 0, 2.
    engine::AndroidBridge::SetInstalledPackages({"com.b"});
    StartWithThreeApps();
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i)
        shown.push_back(ShowOnce());
    EXPECT_EQ(shown, (std::vector<int>{0, 2, 0, 2}));
}

TEST_F(InterMyAdsTest, AMissingIconKeepsTheWindowHiddenButTheChoiceMovesOn) {
    server.FailIcon("b", 1000);
    Start("h" + Record(0, "key_a", "App A", "https://s.example/a", "com.a", 60, server.Icon("a")) +
          Record(1, "key_b", "App B", "https://s.example/b", "com.b", 30, server.Icon("b")) +
          Record(2, "key_c", "App C", "https://s.example/c", "com.c", 0, server.Icon("c")));
    // Record 1 can never get its icon here, so the wait covers the record count and the other two
    // icons only.
    ASSERT_TRUE(
        StepUntil([this] { return ads()->_numberAds == 3 && ads()->_SpriteAdsGame[0] && ads()->_SpriteAdsGame[2]; }));
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i)
        shown.push_back(ShowOnce());
    // The second show chose record 1 and stayed hidden, and the third went on to 2 instead of
    // trying 1 again.
    EXPECT_EQ(shown, (std::vector<int>{0, -1, 2, 0}));
    EXPECT_TRUE(window()->CheckInsterstitialAvailable()); // does not look at icons
}

TEST_F(InterMyAdsTest, ShowingFillsTheWindowAndCountsDownToTheCross) {
    StartWithThreeApps();
    ASSERT_TRUE(window()->ShowInterstitial());
    EXPECT_EQ(window()->_iConGame->sprite(), ads()->_SpriteAdsGame[0]);
    EXPECT_EQ(window()->_name->text(), "App A");
    EXPECT_EQ(window()->_des->text(), "");
    // Starts with the label shown at once, then adds one entry per change, so the list holds the
    // order of the labels and not how long each stood.
    std::vector<std::string> labels{window()->_BtClose->text()};
    for (int frame = 0; frame < 4 * 60; ++frame) {
        engine.StepFrames(1);
        if (window()->_BtClose->text() != labels.back())
            labels.push_back(window()->_BtClose->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"3", "2", "1", "0", "X"}));
    EXPECT_TRUE(window()->_isOkToClose);
}

// While the window shows, the game under it gets no input, as under an ad;
// its own close button still works.
TEST_F(InterMyAdsTest, TheCloseButtonWorksOnlyAfterTheCountdown) {
    StartWithThreeApps();
    engine::InputSystem& input = engine::InputSystem::Get();
    EXPECT_FALSE(input.FullScreenOverlayShown());
    ASSERT_TRUE(window()->ShowInterstitial());
    EXPECT_TRUE(input.FullScreenOverlayShown());
    // After 1 s the countdown still runs and the click must do nothing. Another 2.1 s make 3.1 s,
    // just past the three seconds counted down.
    engine.StepSeconds(1.0f);
    Click("CloseAds");
    EXPECT_TRUE(window()->gameObject()->activeSelf());
    EXPECT_TRUE(input.FullScreenOverlayShown());
    engine.StepSeconds(2.1f);
    Click("CloseAds");
    EXPECT_FALSE(window()->gameObject()->activeSelf());
    EXPECT_FALSE(input.FullScreenOverlayShown());
    // Closing with the cross must not open the promoted app's page.
    EXPECT_TRUE(OpenedUrls().empty());
}

TEST_F(InterMyAdsTest, AtTimeScaleZeroOnlyTheAppTapCloses) {
    engine::AndroidBridge::SetInstalledPackages({"com.a"});
    StartWithThreeApps();
    ASSERT_TRUE(window()->ShowInterstitial());
    engine::Time::SetTimeScale(0.0f);
    // The countdown follows scaled time, so five seconds of frames leave it at 3 and the close
    // button stays without effect. The tap on the app does not depend on the countdown.
    engine.StepSeconds(5.0f);
    EXPECT_EQ(window()->_BtClose->text(), "3");
    Click("CloseAds");
    EXPECT_TRUE(window()->gameObject()->activeSelf());
    Click("ClickAds");
    EXPECT_FALSE(window()->gameObject()->activeSelf());
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://s.example/b"}); // record 0 is installed
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(InterMyAdsTest, ThePolicyLogsTheOwnPromotionOnlyWhenItShowed) {
    server.FailIcon("a", 1000);
    Start("h" + Record(0, "key_a", "App A", "https://s.example/a", "com.a", 0, server.Icon("a")) +
          Record(1, "key_b", "App B", "https://s.example/b", "com.b", 0, server.Icon("b")));
    // Only record 1's icon is awaited, since record 0's keeps failing.
    ASSERT_TRUE(StepUntil([this] { return ads()->_numberAds == 2 && ads()->_SpriteAdsGame[1]; }));
    hub::AdsAll* policy = hub::AdsAll::Instance.get();
    ASSERT_NE(policy, nullptr);
    policy->ShowInterstitial(); // record 0 chosen, its icon is missing
    policy->ShowInterstitial(); // record 1 shows
    // The first call finds the window hidden and logs a missing ad, but the choice has moved on,
    // so the second call shows record 1 and logs the promotion.
    EXPECT_EQ(AnalyticsValues("Internstital"),
              (std::vector<std::string>{"ShowInterstitial/NoAds_HasWify", "ShowInterstitial/InterMyAds"}));
}

} // namespace
