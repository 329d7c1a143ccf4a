// Late components catch up on the load and start they missed; the screen
// button starts, swallows a held press and restarts after the delay.
#include "SupportFixture.h"

#include "framework/support/game/CallFirstLoadGame_OnStart.h"
#include "framework/support/game/Game.h"
#include "framework/support/game/GameBehaviour.h"
#include "framework/support/game/GameScreenButton.h"

#include "hub/AdsAll.h"

#include "engine/input/ScriptedInput.h"

using namespace GameFramework;
using engine::GameObject;

namespace {

// Logs its hooks in call order into its own list. The load entry gets "(first)" when
// FirstLevelStart() is true inside the hook, which separates a first load from later ones.
class Recorder : public GameBehaviour {
public:
    std::vector<std::string> seen;

protected:
    void OnCreated() override { seen.push_back("OnCreated"); }
    void OnStart() override { seen.push_back("OnStart"); }
    void OnLoadGame() override { seen.push_back(FirstLevelStart() ? "OnLoadGame(first)" : "OnLoadGame"); }
    void OnLoadGameEnd() override { seen.push_back("OnLoadGameEnd"); }
    void OnGameStart() override { seen.push_back("OnGameStart"); }
    void OnGameOver() override { seen.push_back("OnGameOver"); }
};

using Lines = std::vector<std::string>;

struct GameBehaviourTest : SupportFixture {
    Game* game = nullptr;
    void BuildGame(std::function<void()> more = {}) {
        // The builder may run again on a scene reload, after BuildGame has returned, so more is
        // copied into it and not referenced.
        Build([&, more] {
            game = GameObject::Create("Game")->AddComponent<Game>();
            game->restartMode = EGameRestartMode::ManagedRestart;
            GameObject::Create("First")->AddComponent<CallFirstLoadGame_OnStart>();
            // An omitted argument leaves an empty std::function, and calling that would throw.
            if (more)
                more();
        });
    }
};

TEST_F(GameBehaviourTest, InactiveAtTheLoadCatchesUpWhenEnabledAfterTheStart) {
    Recorder* late = nullptr;
    BuildGame([&] {
        GameObject* object = GameObject::Create("Late");
        late = object->AddComponent<Recorder>();
    });
    // The component was created in the build but is switched off before its first frame, so it
    // misses both its own Start and the load made in that frame.
    late->gameObject()->SetActive(false);
    engine.StepFrames(1);
    EXPECT_EQ(late->seen, (Lines{"OnCreated"}));
    game->GameStart();
    EXPECT_EQ(late->seen, (Lines{"OnCreated"}));
    late->gameObject()->SetActive(true);
    engine.StepFrames(2);
    // Enabling it replays the missed load and then the missed start. OnStart comes last here,
    // after OnGameStart, so a hook can't count on OnStart having run before it.
    EXPECT_EQ(late->seen, (Lines{"OnCreated", "OnLoadGame(first)", "OnGameStart", "OnStart"}));
}

TEST_F(GameBehaviourTest, CreatedDuringPlayGetsLoadAtCreationAndStartAtItsFirstFrame) {
    BuildGame();
    engine.StepFrames(1);
    game->GameStart();
    auto* late = GameObject::Create("Late")->AddComponent<Recorder>();
    // The load is caught up inside AddComponent, before any frame. The game start waits for the
    // component's own first frame and follows OnStart there.
    EXPECT_EQ(late->seen, (Lines{"OnCreated", "OnLoadGame(first)"}));
    // The hook was logged as "(first)" yet the flag is already down again: it holds during the
    // load hook and not afterwards.
    EXPECT_FALSE(late->FirstLevelStart());
    engine.StepFrames(1);
    EXPECT_EQ(late->seen, (Lines{"OnCreated", "OnLoadGame(first)", "OnStart", "OnGameStart"}));
}

TEST_F(GameBehaviourTest, ACopyOfALiveComponentStartsItsOwnLifecycle) {
    Recorder* original = nullptr;
    BuildGame([&] { original = GameObject::Create("Original")->AddComponent<Recorder>(); });
    engine.StepFrames(1);
    game->GameStart();
    auto* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // Original and copy are registered separately, so the copy doesn't take over the original's
    // place.
    EXPECT_EQ(game->RegisteredCount(), 2u);
    EXPECT_TRUE(copy->Created());
    // Its Start waits for the next frame even though the original has long started.
    EXPECT_FALSE(copy->Started());
    // The copy's own hooks are the newest entries. Reading just the last two keeps the check valid
    // if cloning brought the original's log along.
    const Lines tail(copy->seen.end() - 2, copy->seen.end());
    EXPECT_EQ(tail, (Lines{"OnCreated", "OnLoadGame(first)"}));
}

TEST_F(GameBehaviourTest, GameOverReachesAComponentThatNeverHadALoad) {
    Recorder* idle = nullptr;
    BuildGame([&] { idle = GameObject::Create("Idle")->AddComponent<Recorder>(); });
    // Inactive before the first frame, the component gets neither the load nor the start, but the
    // game over still reaches it.
    idle->gameObject()->SetActive(false);
    engine.StepFrames(1);
    game->GameStart();
    game->GameOver();
    EXPECT_EQ(idle->seen, (Lines{"OnCreated", "OnGameOver"}));
}

TEST_F(GameBehaviourTest, DestroyedComponentGetsNoMoreHooksAndUnregisters) {
    Recorder* gone = nullptr;
    BuildGame([&] { gone = GameObject::Create("Gone")->AddComponent<Recorder>(); });
    engine.StepFrames(1);
    engine::Destroy(gone->gameObject());
    // Destruction waits for the end of the frame, so the object still exists here. It is passed
    // over all the same: no OnGameStart is logged.
    game->GameStart();
    // The log has to be read before the next step, since that step destroys the component and
    // leaves this raw pointer dangling.
    EXPECT_EQ(gone->seen, (Lines{"OnCreated", "OnLoadGame(first)", "OnStart"}));
    engine.StepFrames(1);
    EXPECT_EQ(game->RegisteredCount(), 0u);
}

struct ScreenButtonTest : GameBehaviourTest {
    GameScreenButton* button = nullptr;
    int downs = 0;
    // A static event, so the listener can be attached before a button exists. It is declared after
    // the counter it writes to and is therefore dropped first.
    engine::Subscription downListener = GameScreenButton::onDown.Subscribe([this] { ++downs; });

    void BuildWithButton(bool handleRestart) {
        BuildGame([&, handleRestart] {
            // Supplies the count of breaks offered at a restart, without the rest of the hub.
            GameObject::Create("AdsAll")->AddComponent<hub::AdsAll>();
            button = GameObject::Create("Screen")->AddComponent<GameScreenButton>();
            button->handleRestart = handleRestart;
        });
        // The first frame makes the initial load, which leaves the game at its cover.
        engine.StepFrames(1);
    }
};

TEST_F(ScreenButtonTest, TapStartsThePlayAndRestartWaitsForTheDelayWithOneBreak) {
    BuildWithButton(true);
    EXPECT_EQ(game->State(), EGameState::Cover);
    button->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::Play);
    // A press during play changes no state but still raises onDown.
    button->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::Play);
    EXPECT_EQ(downs, 2);

    game->GameOver();
    // 0.3 seconds is inside the half-second delay, so the press below neither restarts nor offers
    // a break. The second 0.3 makes 0.6, and the next press does both.
    engine.StepSeconds(0.3f);
    button->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::GameOver);
    EXPECT_EQ(hub::AdsAll::Instance->OpportunityCount(), 0);
    engine.StepSeconds(0.3f);
    button->TriggerDown();
    EXPECT_EQ(hub::AdsAll::Instance->OpportunityCount(), 1);
    EXPECT_EQ(game->State(), EGameState::Cover);
    // Four presses, four events: the one refused during the delay counts too.
    EXPECT_EQ(downs, 4);
}

TEST_F(ScreenButtonTest, WithoutHandleRestartTapsAfterAGameOverOnlyRaiseTheEvent) {
    BuildWithButton(false);
    button->TriggerDown();
    game->GameOver();
    // Well past the restart delay, so waiting longer isn't what would bring a restart; the
    // switched-off flag is what holds it back.
    engine.StepSeconds(1.0f);
    button->TriggerDown();
    button->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::GameOver);
    EXPECT_EQ(hub::AdsAll::Instance->OpportunityCount(), 0);
    EXPECT_EQ(downs, 3);
}

TEST_F(ScreenButtonTest, APressHeldWhileTheSceneOpensIsSwallowedAndADuplicateLeaves) {
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);
    // The mouse must be down, and a frame stepped with it, before the scene is built, because the
    // button decides while starting up whether its next press is to be ignored.
    input.MouseDown(engine::Vector2(10.0f, 10.0f));
    engine.StepFrames(1);
    BuildWithButton(false);
    EXPECT_TRUE(button->IgnoresNextDown());
    // The swallowed press raises no event and starts nothing. It also uses up the flag, so the
    // following call works, although the scripted mouse was never released.
    button->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::Cover);
    EXPECT_EQ(downs, 0);
    button->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::Play);

    // Ref turns false once its object is destroyed, which lets the test check for the removal
    // afterwards.
    engine::Ref<GameObject> second = GameObject::Create("Screen2");
    second->AddComponent<GameScreenButton>();
    EXPECT_EQ(CountLines("A singleton can only be instantiated once!"), 1);
    // The duplicate is reported at once but leaves with the frame; the first button stays the
    // instance.
    engine.StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameScreenButton::Instance(), button);
}

} // namespace
