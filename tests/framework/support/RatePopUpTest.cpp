// The framework's rate popup (close delay, star choice, store link, one end
// per ask), the options menu and the game-over placements.
#include "SupportFixture.h"

#include "framework/support/activation/Activator.h"
#include "framework/support/ads/AdsManager.h"
#include "framework/support/ads/InterstitialPlacementAtGameOver.h"
#include "framework/support/game/Game.h"
#include "framework/support/rate/InterstitialPlacementAfterRateOpportunity.h"
#include "framework/support/rate/SnakeRateManager.h"
#include "framework/support/simple_game/ContinueManager.h"
#include "framework/support/simple_game/OpenOptionsMenu.h"
#include "framework/support/simple_game/OptionsMenu.h"
#include "framework/support/simple_game/ShopButton_IdleState.h"
#include "framework/support/simple_game/ads/InterstitialPlacementOnGameOverConfirmed.h"
#include "framework/support/simple_game/rate/CloseRatePopUp.h"
#include "framework/support/simple_game/rate/OpenRatePopUp.h"
#include "framework/support/simple_game/rate/RateOpportunityOnGameOverConfirmed.h"
#include "framework/support/simple_game/rate/RatePopUp.h"
#include "framework/support/simple_game/rate/SelectStarButton.h"
#include "framework/support/simple_game/rate/Star.h"
#include "framework/support/simple_game/rate/Stars.h"

#include "hub/AdsAll.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

using namespace GameFramework::SimpleGame;
using namespace GameFramework::SimpleGame::Rate;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Fixture for the popup tests. BuildScene must run before Ask, because Ask goes through the
// manager that it creates. The panel holds the close button and the five stars, while the popup
// itself sits on a separate object that stays active when the panel is hidden.
struct RatePopUpTest : SupportFixture {
    UniRate::SnakeRateManager* manager = nullptr;
    RatePopUp* popUp = nullptr;
    GameObject* panel = nullptr;
    engine::Button* close = nullptr;
    std::vector<engine::Toggle*> toggles;
    Stars* row = nullptr;
    int ends = 0;
    // The event is static, so the fixture can listen before any manager exists. The counter is
    // declared above this member and is therefore initialised before the lambda can touch it.
    engine::Subscription listening = UniRate::SnakeRateManager::afterRateOpportunity.Subscribe([this] { ++ends; });

    void BuildScene() {
        Build([&] {
            manager = GameObject::Create("Rate")->AddComponent<UniRate::SnakeRateManager>();
            // StarChoiceTable asks four times in one scene and expects the popup each time,
            // although by its end the player is stored as having rated.
            manager->debug_forceCanRate = true;
            panel = GameObject::Create("RatePanel");
            auto* activator = GameObject::Create("RateActivator")->AddComponent<UniActivation::Activator>();
            activator->activationGroups.resize(2);
            // Group 0 stays empty and group 1 holds the panel, so the panel shows only while group
            // 1 is selected.
            activator->activationGroups[1].gameObjects = {panel};
            popUp = GameObject::Create("RatePopUp")->AddComponent<RatePopUp>();
            popUp->activator = activator;
            GameObject::Create("Opener")->AddComponent<OpenRatePopUp>()->popUp = popUp;

            // Being children of the panel, the close button and the star row become active and
            // inactive together with it.
            GameObject* closeObject = GameObject::Create("Close", panel->transform());
            close = closeObject->AddComponent<engine::Button>();
            closeObject->AddComponent<CloseRatePopUp>()->popUp = popUp;
            row = GameObject::Create("Stars", panel->transform())->AddComponent<Stars>();
            row->popUp = popUp;
            // Stars enter toggles and row->stars in the same order, so star number n is index n -
            // 1 in both.
            for (int i = 0; i < 5; ++i) {
                GameObject* object = GameObject::Create("Star" + std::to_string(i + 1), row->transform());
                toggles.push_back(object->AddComponent<engine::Toggle>());
                auto* button = object->AddComponent<SelectStarButton>();
                auto* star = object->AddComponent<Star>();
                // The links run both ways: the star knows its row and its button, and the button
                // knows its star. A new star needs all of them plus its entry in the row.
                star->stars = row;
                star->selectStarButton = button;
                button->star = star;
                row->stars.push_back(star);
            }
            // The popup starts hidden, so a panel that is active after Ask was activated by the
            // ask.
            panel->SetActive(false);
        });
        engine.StepFrames(1);
    }
    void Ask() {
        // The count is cleared after the notification, so ends covers only what happens once the
        // ask is under way, and each ask starts again from 0.
        manager->NotifyRateOpportunity();
        ends = 0;
    }
    // Draws the row from the first star to the last, one character each: with three stars on it
    // returns "***..".
    std::string Pattern() const {
        std::string on;
        for (const engine::Toggle* t : toggles)
            on += t->isOn() ? '*' : '.';
        return on;
    }
    // The journal keeps its entries for the whole test, so this is a running total and not a count
    // per ask.
    std::size_t Opened() { return engine.Journals().Entries("urls").size(); }
};

TEST_F(RatePopUpTest, TheCloseButtonWorksTwoSecondsAfterThePopupAppeared) {
    BuildScene();
    Ask();
    EXPECT_TRUE(popUp->IsOpen());
    EXPECT_TRUE(panel->activeSelf());
    // The first click comes at 1.9 s and must do nothing. The second comes at 1.9 + 0.2 = 2.1 s,
    // just past the two-second delay.
    Wait(1.9f);
    close->onClick.Invoke();
    EXPECT_TRUE(popUp->IsOpen());
    Wait(0.2f);
    close->onClick.Invoke();
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_FALSE(panel->activeSelf());
    // A single end also shows that the early click did not end the ask.
    EXPECT_EQ(ends, 1);
}

TEST_F(RatePopUpTest, StarChoiceTable) {
    BuildScene();
    // Three is the highest choice here that opens no link and four the lowest that does, so the
    // table covers both sides of that limit.
    const std::pair<int, const char*> cases[] = {{1, "*...."}, {3, "***.."}, {4, "****."}, {5, "*****"}};
    // Expected running total over the cases: 0 after one star, 0 after three, 1 after four and 2
    // after five.
    std::size_t opened = 0;
    for (const auto& [chosen, pattern] : cases) {
        SCOPED_TRACE(chosen);
        Ask();
        // The previous case left stars on, so an empty row here shows that each ask resets the
        // choice.
        EXPECT_EQ(Pattern(), ".....");
        toggles[static_cast<std::size_t>(chosen - 1)]->SetIsOn(true);
        EXPECT_EQ(Pattern(), pattern);
        EXPECT_EQ(row->SelectStarsCount(), chosen);
        // A choice locks the row. The first star is checked because it is on in every pattern.
        EXPECT_FALSE(toggles[0]->interactable());
        // The popup stays up for a moment after the choice: it is still open at 0.4 s and closed
        // by 0.6 s.
        Wait(0.4f);
        EXPECT_TRUE(popUp->IsOpen());
        Wait(0.2f);
        EXPECT_FALSE(popUp->IsOpen());
        EXPECT_EQ(ends, 1);
        if (chosen >= 4)
            ++opened;
        EXPECT_EQ(Opened(), opened);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager_AlreadyRated2"), 1);
}

TEST_F(RatePopUpTest, ALaterStarOrACloseBeforeTheValidationChangesNothing) {
    BuildScene();
    Ask();
    Wait(2.1f); // the close button works by now
    toggles[2]->SetIsOn(true);
    toggles[4]->SetIsOn(true); // shows as on, counts for nothing
    // The first choice is final. Five toggles may look chosen, but the row still counts three.
    EXPECT_EQ(row->SelectStarsCount(), 3);
    // This click lands between the choice and its delayed validation, and it ends the ask right
    // away.
    close->onClick.Invoke();
    EXPECT_EQ(ends, 1);
    // Longer than the delay measured in StarChoiceTable, so the pending validation has run by the
    // next check.
    Wait(0.6f);
    EXPECT_EQ(ends, 1); // the validation closes again but the ask has ended already
    // Three stars open no link. Had the later fifth star counted, there would be one entry here.
    EXPECT_EQ(Opened(), 0u);
}

TEST_F(RatePopUpTest, OptionsMenuTogglesAndClosesWhenItsObjectIsDisabled) {
    OptionsMenu* menu = nullptr;
    engine::Button* opener = nullptr;
    UniActivation::Activator* activator = nullptr;
    Build([&] {
        activator = GameObject::Create("MenuActivator")->AddComponent<UniActivation::Activator>();
        activator->activationGroups.resize(2);
        menu = GameObject::Create("Options")->AddComponent<OptionsMenu>();
        menu->activator = activator;
        GameObject* button = GameObject::Create("OpenOptions");
        opener = button->AddComponent<engine::Button>();
        button->AddComponent<OpenOptionsMenu>()->optionsMenu = menu;
    });
    // One button does both jobs: the first click selects group 1 (open) and the second goes back
    // to group 0 (closed).
    opener->onClick.Invoke();
    EXPECT_EQ(activator->SelectedIndex(), 1);
    opener->onClick.Invoke();
    EXPECT_EQ(activator->SelectedIndex(), 0);
    menu->Open();
    // Disabling the object while the menu is open must also reset the activator, otherwise group 1
    // would stay selected with no menu behind it.
    menu->gameObject()->SetActive(false);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(activator->SelectedIndex(), 0);
}

TEST_F(SupportFixture, BothGameOverPlacementsCountTwoOpportunitiesWhenTheCountdownRunsOut) {
    GameFramework::Game* game = nullptr;
    UniAds::AdsManager* ads = nullptr;
    UniRate::SnakeRateManager* rate = nullptr;
    Build([&] {
        game = GameObject::Create("Game")->AddComponent<GameFramework::Game>();
        ads = GameObject::Create("Ads")->AddComponent<UniAds::AdsManager>();
        ads->interstitialFrequency = 100; // counted, never forwarded
        GameObject::Create("Hub")->AddComponent<hub::AdsAll>();
        GameObject::Create("Continue")->AddComponent<ContinueManager>();
        GameObject::Create("AtGameOver")->AddComponent<GameFramework::Ads::InterstitialPlacementAtGameOver>();
        GameObject::Create("Confirmed")->AddComponent<Ads::InterstitialPlacementOnGameOverConfirmed>();
        rate = GameObject::Create("Rate")->AddComponent<UniRate::SnakeRateManager>();
        GameObject::Create("RateOnConfirm")->AddComponent<RateOpportunityOnGameOverConfirmed>();
    });
    // Without a video the game over is confirmed at once.
    game->LoadGame();
    game->GameStart();
    game->GameOver();
    // One opportunity comes from the game over and one from its confirmation. No frame is stepped
    // in between, so both must be counted inside the GameOver call.
    EXPECT_EQ(ads->InterstitialOpportunityCount(), 2);
    // The rate opportunity hangs on the confirmation alone, hence one and not two.
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager_OpportunityCount2"), 1);
}

TEST_F(SupportFixture, ShopButtonJigglesAfterOneSecondThenEveryThree) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("jiggle", engine::AnimatorControllerParameterType::Trigger);
    auto clip = [](float seconds) {
        auto c = std::make_shared<engine::AnimationClip>("c");
        c->SetLength(seconds);
        c->loop = true;
        return c;
    };
    auto& idle = controller->AddState("Idle", clip(1.0f));
    idle.AddStateMachineBehaviour<ShopButton_IdleState>();
    auto& jiggle = controller->AddState("Jiggle", clip(0.2f));
    // Idle is left only through the trigger, so the behaviour attached to Idle decides when a
    // jiggle starts.
    idle.AddTransition(jiggle).AddCondition(engine::AnimatorConditionMode::If, 0.0f, "jiggle");
    // No condition here: Jiggle returns to Idle by itself once its 0.2 s clip has played.
    jiggle.AddTransition(idle).hasExitTime = true;
    engine::Animator* animator = nullptr;
    Build([&] {
        animator = GameObject::Create("Shop")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
    });
    std::vector<float> jiggles;
    bool wasJiggling = false;
    for (int frame = 0; frame < 500; ++frame) { // 10 s at 50 frames a second
        engine.Step(0.02f);
        const bool jiggling = animator->GetCurrentAnimatorStateInfo(0).IsName("Jiggle");
        // Only the frame that enters Jiggle is recorded. The state lasts about ten frames, and
        // without the flag each of them would count as a jiggle.
        if (jiggling && !wasJiggling)
            jiggles.push_back(static_cast<float>(engine.TimeData().time));
        wasJiggling = jiggling;
    }
    // Entries are due near 1.0, 4.2 and 7.4 s, and a fourth at 10.6 s would fall outside the run.
    // The assertion stops the test before the indexing below could read past the end.
    ASSERT_GE(jiggles.size(), 3u);
    EXPECT_NEAR(jiggles[0], 1.0f, 0.1f);              // within a couple of frames
    EXPECT_NEAR(jiggles[1] - jiggles[0], 3.2f, 0.1f); // 0.2 s of jiggle, then 3 s of idle
    EXPECT_NEAR(jiggles[2] - jiggles[1], 3.2f, 0.1f);
}

} // namespace
