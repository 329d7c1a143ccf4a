// Interstitial opportunities paced by the manager before they reach the hub's
// ad policy, and the adapter layer without and with an adapter.
#include "SupportFixture.h"

#include "framework/support/ads/AdsCallManager.h"
#include "framework/support/ads/AdsCaller.h"
#include "framework/support/ads/AdsCallerSelector_Always.h"
#include "framework/support/ads/AdsCallerSelector_ByRuntimePlatform.h"
#include "framework/support/ads/AdsManager.h"

#include "hub/AdsAll.h"

using namespace UniAds;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Checks two chains that meet in the manager: interstitial opportunities going on to the policy,
// and rewarded ads going through a call manager to an adapter. The interstitial tests move the
// fixture's clock by hand, notify the manager, then compare the count it still holds with the
// count the policy received. The rewarded test records the adapter's calls and the end results
// handed back to the callback and the static event. BuildScene has to run first, since it fills
// the two pointers the tests read.
struct AdsManagerTest : SupportFixture {
    AdsManager* manager = nullptr;
    hub::AdsAll* policy = nullptr;

    // The policy is created before the manager, and configure runs inside the Build callback, once
    // the manager exists. Without a policy the pointer is left as it was, null in a new fixture,
    // so such a test must not dereference it.
    void BuildScene(bool withPolicy = true, std::function<void(AdsManager&)> configure = {}) {
        Build([&, withPolicy, configure] {
            if (withPolicy)
                policy = GameObject::Create("AdsAll")->AddComponent<hub::AdsAll>();
            manager = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
            if (configure)
                configure(*manager);
        });
    }
};

TEST_F(AdsManagerTest, FirstForwardAfterSixtySecondsThenEveryThirtyAlsoAfterARestart) {
    BuildScene();
    Wait(59.9f, 10.0f);
    manager->NotifyInterstitialPlacementOpportunity();
    // A held opportunity stays counted in the manager; the preference key is written only once
    // something has been forwarded.
    EXPECT_EQ(manager->InterstitialOpportunityCount(), 1);
    EXPECT_EQ(policy->OpportunityCount(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("AdsManager_FirstInterstitial"));
    clock += 0.1;
    manager->NotifyInterstitialPlacementOpportunity();
    EXPECT_EQ(policy->OpportunityCount(), 1); // forwarded to AdsAll::ShowInterstitial
    // The fallback of 1 differs from the expected 0, so a missing key would fail here.
    EXPECT_EQ(PlayerPrefs::GetInt("AdsManager_FirstInterstitial", 1), 0);
    EXPECT_EQ(manager->InterstitialOpportunityCount(), 0);

    // The refused attempt at 29.9 s does not restart the delay: 0.1 s later the full 30 s since
    // the last forward have passed.
    clock += 29.9;
    manager->NotifyInterstitialPlacementOpportunity();
    EXPECT_EQ(policy->OpportunityCount(), 1);
    clock += 0.1;
    manager->NotifyInterstitialPlacementOpportunity();
    EXPECT_EQ(policy->OpportunityCount(), 2);

    // A new manager (a new scene, or the next launch) measures from its creation, with 30 s.
    BuildScene();
    // The key stored above is still 0, which selects 30 s instead of 60. The policy is new too, so
    // its count starts again and ends at 1, not 3.
    clock += 30.0;
    manager->NotifyInterstitialPlacementOpportunity();
    EXPECT_EQ(policy->OpportunityCount(), 1);
}

TEST_F(AdsManagerTest, FrequencyCountsOpportunitiesMadeDuringTheDelay) {
    // Has to be stored before the scene is built, so that the manager starts with the 30 s delay.
    PlayerPrefs::SetInt("AdsManager_FirstInterstitial", 0);
    BuildScene(true, [](AdsManager& m) { m.interstitialFrequency = 3; });
    // Two opportunities at 10 s are held but counted. The third comes at 35 s, when both
    // conditions are met: 3 counted and more than 30 s elapsed.
    clock += 10.0;
    manager->NotifyInterstitialPlacementOpportunity();
    manager->NotifyInterstitialPlacementOpportunity();
    clock += 25.0;
    manager->NotifyInterstitialPlacementOpportunity();
    EXPECT_EQ(policy->OpportunityCount(), 1);
    // Now the delay has passed from the start, so the count alone holds back the first two; the
    // third is forwarded.
    clock += 40.0;
    manager->NotifyInterstitialPlacementOpportunity();
    manager->NotifyInterstitialPlacementOpportunity();
    EXPECT_EQ(policy->OpportunityCount(), 1);
    manager->NotifyInterstitialPlacementOpportunity();
    EXPECT_EQ(policy->OpportunityCount(), 2);
}

TEST_F(AdsManagerTest, DebugSwitchForwardsEveryOpportunity) {
    BuildScene(true, [](AdsManager& m) { m.debug_testInterstitial = true; });
    // The clock does not move between the calls, so no delay could have run out.
    for (int i = 0; i < 3; ++i)
        manager->NotifyInterstitialPlacementOpportunity();
    EXPECT_EQ(policy->OpportunityCount(), 3);
}

TEST_F(AdsManagerTest, WithoutTheHubTheForwardIsSkippedWithAWarning) {
    BuildScene(false, [](AdsManager& m) { m.debug_testInterstitial = true; });
    manager->NotifyInterstitialPlacementOpportunity();
    EXPECT_EQ(CountLines("AdsManager : no ad policy"), 1);
    // The opportunity does not stay pending, although no policy received it.
    EXPECT_EQ(manager->InterstitialOpportunityCount(), 0);
}

TEST_F(AdsManagerTest, ADuplicateManagerLeavesWithTheWarning) {
    BuildScene();
    GameObject::Create("Second")->AddComponent<AdsManager>();
    EXPECT_EQ(CountLines("A singleton can only be instantiated once!"), 1);
    // The warning is expected as soon as the component is added; the frame gives the duplicate
    // time to go before the instance is compared.
    engine.StepFrames(1);
    EXPECT_EQ(AdsManager::Instance(), manager);
}

// Logs commands in call order. The availability query is not logged, and showing an ad never
// reports its end: the test does that itself through NotifyRewardAdEnd.
class FakeCaller : public AdsCaller {
public:
    std::vector<std::string> calls;
    bool RewardedAdAvailable() const override { return true; }
    void ShowRewardedAd() override { calls.push_back("ShowRewardedAd"); }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    void Initialize() override { calls.push_back("Initialize"); }
    void Terminate() override { calls.push_back("Terminate"); }
};

TEST_F(AdsManagerTest, CallManagerWithoutAnAdapterAnswersFalseAndWithOneForwardsTheRewardEnd) {
    AdsCallManager* calls = nullptr;
    FakeCaller* caller = nullptr;
    BuildScene(true, [&](AdsManager&) {
        calls = GameObject::Create("Calls")->AddComponent<AdsCallManager>();
        GameObject* adapter = GameObject::Create("Adapter");
        caller = adapter->AddComponent<FakeCaller>();
        adapter->AddComponent<AdsCallerSelector_Always>();
    });
    EXPECT_FALSE(calls->RewardedAdAvailable());
    EXPECT_FALSE(calls->BannerAvailable());
    EXPECT_FALSE(manager->RewardedAdAvailable());
    std::vector<bool> ends;
    manager->ShowRewardedAd([&](bool success) { ends.push_back(success); });
    // With no adapter selected the callback still runs, at once and with false, so a caller is not
    // left waiting.
    EXPECT_EQ(ends, (std::vector<bool>{false}));

    engine.StepFrames(1); // the selector picks the adapter at its first frame
    EXPECT_EQ(calls->Caller(), caller);
    EXPECT_TRUE(manager->RewardedAdAvailable());
    int staticEnds = 0;
    // Subscribed after the failed request, so the expected count of 1 covers the successful end
    // alone.
    auto listening = AdsManager::onRewardedAdEnd.Subscribe([&](bool) { ++staticEnds; });
    manager->ShowRewardedAd([&](bool success) { ends.push_back(success); });
    caller->NotifyRewardAdEnd(true);
    caller->NotifyRewardAdEnd(true); // no ad in progress any more: ignored
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
    EXPECT_EQ(staticEnds, 1);
    EXPECT_EQ(CountLines("AdsManager : OnRewardedAdEnd : True"), 1);

    // Selecting the adapter already in use is not skipped: it is terminated and initialized again,
    // which gives the last two entries.
    calls->Select(caller);
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"Initialize", "ShowRewardedAd", "Terminate", "Initialize"}));
}

TEST_F(AdsManagerTest, PlatformSelectorTable) {
    struct Case {
        std::vector<engine::RuntimePlatform> list;
        bool invert;
        bool selects;
    };
    const auto here = engine::Application::platform();
    // Picks a platform that differs from the running one, so the table holds on whichever platform
    // runs the test.
    const auto other = here == engine::RuntimePlatform::Android ? engine::RuntimePlatform::IPhonePlayer
                                                                : engine::RuntimePlatform::Android;
    // The expected value is "the list contains this platform", negated when invert is set. An
    // empty list contains nothing, so it selects only when inverted.
    const Case cases[] = {
        {{}, false, false},    {{}, true, true},        {{here}, false, true},
        {{here}, true, false}, {{other}, false, false}, {{other}, true, true},
    };
    for (const Case& c : cases) {
        AdsCallerSelector_ByRuntimePlatform selector;
        selector.runtimePlatforms = c.list;
        selector.invert = c.invert;
        EXPECT_EQ(selector.ShouldSelect(), c.selects);
    }
}

} // namespace
