// Rate opportunities counted per app version in the store, the ask, the pass
// on to the interstitial side, and the store link.
#include "SupportFixture.h"

#include "framework/support/ads/AdsManager.h"
#include "framework/support/rate/InterstitialPlacementAfterRateOpportunity.h"
#include "framework/support/rate/SnakeRateManager.h"

#include "hub/DataGame.h"

#include "engine/core/Application.h"

#include <limits>

using namespace UniRate;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Records the outcome of each rate opportunity as one letter, so a whole sequence can be checked
// as a string. NotifyRateOpportunity leads either to the ask event or to the pass-on event,
// depending on counters and flags kept in PlayerPrefs. Tests write or read those keys directly and
// change the application version to start a new count.
struct RateManagerTest : SupportFixture {
    SnakeRateManager* rate = nullptr;
    std::string outcomes; // 'a' asked, 'p' passed on
    // Both handlers append to outcomes, which is declared first so that it is built before the
    // subscriptions and destroyed after them.
    engine::Subscription asked = SnakeRateManager::onAskToRate.Subscribe([this] { outcomes += 'a'; });
    engine::Subscription passed = SnakeRateManager::afterRateOpportunity.Subscribe([this] { outcomes += 'p'; });

    void BuildScene(std::function<void()> more = {}) {
        Build([&, more] {
            rate = GameObject::Create("Rate")->AddComponent<SnakeRateManager>();
            // An empty function converts to false and is skipped. Otherwise the extra objects join
            // the same build, after the rate manager.
            if (more)
                more();
        });
    }
    void Opportunities(int n) {
        for (int i = 0; i < n; ++i)
            rate->NotifyRateOpportunity();
    }
};

TEST_F(RateManagerTest, TheTenthOpportunityOfEachVersionAsksOnce) {
    BuildScene();
    Opportunities(9);
    EXPECT_EQ(outcomes, "ppppppppp");
    Opportunities(1);
    EXPECT_EQ(outcomes.back(), 'a');
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager_AlreadyAsked2"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager_OpportunityCount2"), 10);
    EXPECT_EQ(PlayerPrefs::GetString("RateManager_LastVersion2"), "1.0.0");
    Opportunities(5);
    // The first ten letters cover the run up to the ask. The five that follow are passes, because
    // the version is already marked as asked.
    EXPECT_EQ(outcomes.substr(10), "ppppp");

    engine::Application::SetVersion("1.1.0");
    outcomes.clear();
    Opportunities(1);
    // The new version is noticed at the next opportunity, which counts as the first, so nine more
    // reach ten and ask again.
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager_OpportunityCount2"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager_AlreadyAsked2"), 0);
    Opportunities(9);
    EXPECT_EQ(outcomes, "pppppppppa");
}

TEST_F(RateManagerTest, ACountAtTheTopOfItsRangeStaysThereAndStillAsks) {
    BuildScene();
    // Without the current version in the store, the count would be taken as an old version's and
    // restart at 1.
    PlayerPrefs::SetString("RateManager_LastVersion2", engine::Application::version());
    // Adding one to the largest int would overflow, which is undefined for signed values. The
    // count stays put instead, and being above ten it still asks.
    PlayerPrefs::SetInt("RateManager_OpportunityCount2", std::numeric_limits<int>::max());
    Opportunities(1);
    EXPECT_EQ(outcomes, "a");
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager_OpportunityCount2"), std::numeric_limits<int>::max());
}

TEST_F(RateManagerTest, AfterRatingItNeverAsksAgainAndTheStorePageOpens) {
    BuildScene();
    rate->Rate();
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager_AlreadyRated2"), 1);
    const auto& opened = engine.Journals().Entries("urls");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], hub::HubConfig::StoreLink());
    // Twelve opportunities per version are more than the ten that lead to an ask, so 24 passes
    // show that the rated flag holds across versions.
    Opportunities(12);
    engine::Application::SetVersion("2.0.0");
    Opportunities(12);
    EXPECT_EQ(outcomes, std::string(24, 'p'));
}

TEST_F(RateManagerTest, ForcedAskStillAdvancesTheCount) {
    BuildScene();
    rate->debug_forceCanRate = true;
    // One opportunity is far below ten, so the ask comes from the forced flag alone.
    Opportunities(1);
    EXPECT_EQ(outcomes, "a");
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager_OpportunityCount2"), 1);
}

TEST_F(RateManagerTest, EachPassAndEachAskEndIsOneInterstitialOpportunity) {
    UniAds::AdsManager* ads = nullptr;
    BuildScene([&] {
        ads = GameObject::Create("Ads")->AddComponent<UniAds::AdsManager>();
        ads->interstitialFrequency = 100; // keep them counted
        GameObject::Create("After")->AddComponent<Ads::InterstitialPlacementAfterRateOpportunity>();
    });
    Opportunities(3);
    EXPECT_EQ(ads->InterstitialOpportunityCount(), 3);
    // The end of an ask counts as an opportunity of its own, which takes the three passes to four.
    rate->NotifyHandleAskRateEnd();
    EXPECT_EQ(ads->InterstitialOpportunityCount(), 4);
}

TEST_F(RateManagerTest, ASecondManagerLeavesQuietly) {
    BuildScene([] { GameObject::Create("Rate2")->AddComponent<SnakeRateManager>(); });
    EXPECT_EQ(CountLines("A singleton can only be instantiated once!"), 0);
    // The surplus manager is removed by the time a frame has passed, so the instance and the
    // object count are read after it.
    engine.StepFrames(1);
    EXPECT_EQ(SnakeRateManager::Instance(), rate);
    EXPECT_EQ(engine::FindObjectsOfType<SnakeRateManager>().size(), 1u);
}

} // namespace
