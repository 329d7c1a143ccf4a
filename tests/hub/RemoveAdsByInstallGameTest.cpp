/*
 * Checks the reward for installing the promoted game: a popup shows the game, a click confirms the
 * install, and full-screen ads are then switched off. The tests click the controls by name after
 * the fixture has started the hub with a list text and icons from its server, and they set
 * installed packages and network state through the engine's switches. Record 0 is the game that
 * counts for the install check, the link and the icon. Toasts are read after a further frame.
 */
#include "PromotionFixture.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace {

using promotion_test::PromotionTest;
using promotion_test::Record;

class RemoveAdsByInstallGameTest : public PromotionTest {
protected:
    // Returns void because ASSERT_TRUE leaves a function with a plain return. A failure here ends
    // this helper, not the test that called it.
    void StartWithTwoApps() {
        Start("h" + Record(0, "key_a", "App A", "https://s.example/a", "com.a", 60, server.Icon("a")) +
              Record(1, "key_b", "App B", "https://s.example/b", "com.b", 30, server.Icon("b")));
        ASSERT_TRUE(WaitForList());
    }
    void StartWithoutList() {
        Start("no records");
        // Both conditions are needed: before the request goes out nothing is downloading either,
        // so the second alone could hold at once.
        ASSERT_TRUE(StepUntil([this] { return server.ListRequests() == 1 && !ads()->IsListDownloading(); }));
    }
    // A missing AdsAll instance reads as "not removed" instead of being dereferenced.
    static bool Removed() { return hub::AdsAll::Instance && hub::AdsAll::Instance->_removeFullScreenIn1Section; }
    static bool PopupShown() { return popup()->gameObject()->activeSelf(); }
};

TEST_F(RemoveAdsByInstallGameTest, TheMenuControlOpensAndClosesThePopup) {
    StartWithoutList();
    engine::GameObject* menu = hub::ui::MakeCanvas("Menu", 0);
    hub::AddInstallRewardButton(menu->transform(), engine::Rect(0, 0, 200, 50));
    engine.StepFrames(1);
    ASSERT_FALSE(PopupShown());
    Click("InstallReward");
    EXPECT_TRUE(PopupShown());
    Click("CloseRemoveAds");
    EXPECT_FALSE(PopupShown());
}

// One row: the starting state, then the toast and state after the click. The popup closes only in
// the row where the ads are removed.
struct Outcome {
    const char* label;
    bool list;
    std::vector<std::string> installed;
    bool bridgeFails;
    const char* toast;
    bool removed;
    bool popupStays;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.label;
}

// Takes WithParamInterface rather than TestWithParam because the base fixture already brings
// testing::Test, and a second copy of it would be ambiguous.
class RemoveAdsOutcomeTest : public RemoveAdsByInstallGameTest, public testing::WithParamInterface<Outcome> {};

TEST_P(RemoveAdsOutcomeTest, ConfirmingTheInstall) {
    const Outcome& c = GetParam();
    engine::AndroidBridge::SetInstalledPackages(c.installed);
    if (c.list)
        StartWithTwoApps();
    else
        StartWithoutList();
    popup()->Show();
    // The bridge fails only around the click, so start-up runs with a working one. In the
    // "BridgeFails" row com.a is installed, yet a failed query counts as not installed and gives
    // no reward.
    engine::AndroidBridge::SetFailing(c.bridgeFails);
    Click("CheckAppInstall");
    engine::AndroidBridge::SetFailing(false);
    engine.StepFrames(1);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(Removed(), c.removed);
    EXPECT_EQ(PopupShown(), c.popupStays);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RemoveAdsOutcomeTest,
    testing::Values(Outcome{"NoList", false, {"com.a"}, false, "Please connect network!", false, true},
                    Outcome{"RecordZeroInstalled", true, {"com.a"}, false, "Full screen Ads Removed!", true, false},
                    Outcome{"NotInstalled", true, {}, false, "You must installed this game!", false, true},
                    Outcome{
                        "OnlyRecordOneInstalled", true, {"com.b"}, false, "You must installed this game!", false, true},
                    Outcome{"BridgeFails", true, {"com.a"}, true, "You must installed this game!", false, true}),
    [](const testing::TestParamInfo<Outcome>& info) { return std::string(info.param.label); });

TEST_F(RemoveAdsByInstallGameTest, TheRewardStopsTheFullScreenAdsButLeavesAnOpenWindow) {
    engine::AndroidBridge::SetInstalledPackages({"com.a"});
    StartWithTwoApps();
    ASSERT_TRUE(WaitForIcons());
    // With both delays at 0, waiting time cannot be what holds back the later AdsAll call; what is
    // left to stop it is the reward.
    hub::AdsAll::firstDelayBetweenInterstitial = 0.0f;
    hub::AdsAll::delayBetweenInterstitial = 0.0f;
    ASSERT_TRUE(window()->ShowInterstitial());
    popup()->Show();
    Click("CheckAppInstall");
    EXPECT_TRUE(Removed());
    EXPECT_TRUE(window()->gameObject()->activeSelf());
    // The window is hidden by hand because the reward leaves it open. Only then can the check
    // after the next call tell whether a new one was opened.
    window()->gameObject()->SetActive(false);
    hub::AdsAll::Instance->ShowInterstitial();
    EXPECT_FALSE(window()->gameObject()->activeSelf());
    EXPECT_TRUE(AnalyticsValues("Internstital").empty());
}

TEST_F(RemoveAdsByInstallGameTest, ThePopupPicksUpRecordZerosIconWithinThreeSeconds) {
    // Icons are held back before the start so that the popup surely opens while record 0 has no
    // sprite yet.
    server.HoldIcons(true);
    StartWithTwoApps();
    popup()->Show();
    EXPECT_EQ(popup()->_IconGame->sprite(), nullptr);
    server.HoldIcons(false);
    ASSERT_TRUE(StepUntil([this] { return ads()->_SpriteAdsGame[0] != nullptr; }));
    // Slightly more than three seconds, so a refresh at the very end of that time still falls
    // inside.
    engine.StepSeconds(3.1f);
    EXPECT_EQ(popup()->_IconGame->sprite(), ads()->_SpriteAdsGame[0]);
}

TEST_F(RemoveAdsByInstallGameTest, TheLinkOpensRecordZeroOrAsksForTheNetwork) {
    StartWithTwoApps();
    popup()->Show();
    Click("EnterLink");
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://s.example/a"});
    // Changed only after the first click, so one popup shows both outcomes: the second click gives
    // a toast and leaves the number of opened addresses at 1.
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    Click("EnterLink");
    engine.StepFrames(1);
    EXPECT_EQ(Toast(), "Please connect network!");
    EXPECT_EQ(OpenedUrls().size(), 1u);
}

} // namespace
