// The game state machine: the order of every notification and event in the
// lifecycle, deferred registration, the restart delay and duplicates.
#include "SupportFixture.h"

#include "framework/support/game/CallFirstLoadGame_OnStart.h"
#include "framework/support/game/Game.h"
#include "framework/support/game/GameBehaviour.h"
#include "framework/support/game/GameBehaviourSingletonTemplate.h"

using namespace GameFramework;
using engine::GameObject;

namespace {

const char* StateName(EGameState state) {
    switch (state) {
    case EGameState::Cover:
        return "Cover";
    case EGameState::Play:
        return "Play";
    case EGameState::GameOver:
        return "GameOver";
    }
    // Reached for a value outside the three states, so an unexpected one shows up in the journal
    // as "?".
    return "?";
}

// Writes its hooks to the shared journal under its label, so the order between components and
// static events can be compared in one list. The onLoad and onStart callbacks let a test act in
// the middle of a walk; they run after the hook's own line, so whatever they cause appears below
// it.
class Recorder : public GameBehaviour {
public:
    std::string label = "r";
    std::function<void(Recorder&)> onLoad;
    std::function<void(Recorder&)> onStart;

protected:
    void OnCreated() override { Note("OnCreated"); }
    void OnStart() override { Note("OnStart"); }
    void OnLoadGame() override {
        Note(FirstLevelStart() ? "OnLoadGame(first)" : "OnLoadGame");
        if (onLoad)
            onLoad(*this);
    }
    void OnLoadGameEnd() override { Note("OnLoadGameEnd"); }
    void OnGameStart() override {
        Note("OnGameStart");
        if (onStart)
            onStart(*this);
    }
    void OnGameOver() override { Note("OnGameOver"); }

private:
    void Note(const std::string& what) { Journal().push_back(label + "." + what); }
};

Recorder* MakeRecorder(const std::string& label) {
    // Awake waits until the scope closes at the return. Without it, OnCreated would be logged with
    // the default label "r".
    engine::BuildScope scope; // the label is set before Awake
    auto* r = GameObject::Create(label)->AddComponent<Recorder>();
    r->label = label;
    return r;
}

struct GameLifecycleTest : SupportFixture {
    // Holds the subscriptions for as long as the fixture lives.
    std::vector<engine::Subscription> listening;

    GameLifecycleTest() {
        // The journal is shared, so lines left by an earlier test are dropped before this one
        // listens.
        Journal().clear();
        auto note = [](const char* name) { return [name] { Journal().push_back(name); }; };
        listening.push_back(Game::onLoadGame.Subscribe(note("onLoadGame")));
        listening.push_back(Game::onLoadGameEnd.Subscribe(note("onLoadGameEnd")));
        listening.push_back(Game::onGameStart.Subscribe(note("onGameStart")));
        listening.push_back(Game::onGameOver.Subscribe(note("onGameOver")));
        // The state is read when the event fires, so the journal also shows that the new state is
        // already set by then.
        listening.push_back(Game::onGameStateChange.Subscribe(
            [] { Journal().push_back(std::string("onGameStateChange:") + StateName(Game::Instance()->State())); }));
    }

    Game* MakeGame(bool immediateStart) {
        auto* game = GameObject::Create("Game")->AddComponent<Game>();
        game->immediateStart = immediateStart;
        game->restartMode = EGameRestartMode::ManagedRestart;
        return game;
    }
    // Empties the journal as it reads it, so a comparison covers just what happened since the
    // previous call.
    std::vector<std::string> Take() {
        auto lines = Journal();
        Journal().clear();
        return lines;
    }
};

using Lines = std::vector<std::string>;

TEST_F(GameLifecycleTest, EventOrderInBothStartModes) {
    // The expected journal of one full cycle: the first frame, an explicit GameStart, a GameOver
    // and a Restart.
    struct Case {
        bool immediateStart;
        Lines firstFrame, start, over, restart;
    };
    // In a step the components come first, in registration order, then the static event, then the
    // state change. With an immediate start, the load runs the start inside itself: the start
    // announces Play, and the load's own announcement then finds Play as well, hence the repeated
    // line. The explicit GameStart that follows has nothing left to do, so its list is empty.
    const Case cases[] = {
        {false,
         {"A.OnStart", "B.OnStart", "A.OnLoadGame(first)", "B.OnLoadGame(first)", "onLoadGame",
          "onGameStateChange:Cover"},
         {"A.OnGameStart", "B.OnGameStart", "onGameStart", "onGameStateChange:Play"},
         {"A.OnGameOver", "B.OnGameOver", "onGameOver", "onGameStateChange:GameOver"},
         {"A.OnLoadGameEnd", "B.OnLoadGameEnd", "onLoadGameEnd", "A.OnLoadGame", "B.OnLoadGame", "onLoadGame",
          "onGameStateChange:Cover"}},
        {true,
         {"A.OnStart", "B.OnStart", "A.OnLoadGame(first)", "B.OnLoadGame(first)", "onLoadGame", "A.OnGameStart",
          "B.OnGameStart", "onGameStart", "onGameStateChange:Play", "onGameStateChange:Play"},
         {},
         {"A.OnGameOver", "B.OnGameOver", "onGameOver", "onGameStateChange:GameOver"},
         {"A.OnLoadGameEnd", "B.OnLoadGameEnd", "onLoadGameEnd", "A.OnLoadGame", "B.OnLoadGame", "onLoadGame",
          "A.OnGameStart", "B.OnGameStart", "onGameStart", "onGameStateChange:Play", "onGameStateChange:Play"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.immediateStart ? "immediate start" : "cover first");
        Game* game = nullptr;
        Build([&] {
            game = MakeGame(c.immediateStart);
            MakeRecorder("A");
            MakeRecorder("B");
            GameObject::Create("First")->AddComponent<CallFirstLoadGame_OnStart>();
        });
        // Creation is logged by the build itself; the Start hooks and the load wait for the first
        // frame.
        EXPECT_EQ(Take(), (Lines{"A.OnCreated", "B.OnCreated"}));
        engine.StepFrames(1);
        EXPECT_EQ(Take(), c.firstFrame);
        EXPECT_TRUE(game->IsFirstGameLoad());

        game->GameStart();
        EXPECT_EQ(Take(), c.start);
        // A start while already in play must leave no line behind and keep the state.
        game->GameStart();
        EXPECT_EQ(Take(), Lines{});
        EXPECT_EQ(game->State(), EGameState::Play);

        engine.StepSeconds(1.0f);
        game->GameOver();
        // The second call is ignored: the journal below holds one set of game over lines.
        game->GameOver();
        EXPECT_EQ(Take(), c.over);
        EXPECT_EQ(game->State(), EGameState::GameOver);
        // The bound lies a little under the second just played, leaving room for frame rounding.
        EXPECT_GT(game->PlayTime(), 0.9f);
        // Makes the time since the game over non-zero, so the check for zero after the restart
        // means something.
        engine.StepSeconds(0.2f);

        // Just 0.2 seconds after the game over, Restart still works. The half-second delay is
        // reported by CanRestart and isn't enforced here, so a caller has to ask first.
        game->Restart();
        EXPECT_EQ(Take(), c.restart);
        EXPECT_FALSE(game->IsFirstGameLoad());
        EXPECT_FALSE(game->IsGameOver());
        EXPECT_EQ(game->PlayTime(), 0.0f);
        EXPECT_EQ(game->TimeSinceGameOver(), 0.0f);
        EXPECT_EQ(game->State(), c.immediateStart ? EGameState::Play : EGameState::Cover);
    }
}

// A load walk puts off changes to the register until it ends. A component made during it catches
// up on its own at creation, and one unregistered during it still gets the hook. The start walk
// runs over a snapshot, so new components aren't visited and destroyed ones are passed over.
TEST_F(GameLifecycleTest, RegistrationDuringTheLoadIsDeferredAndOtherWalksUseASnapshot) {
    Game* game = nullptr;
    Recorder *a = nullptr, *b = nullptr, *d = nullptr;
    Build([&] {
        game = MakeGame(false);
        a = MakeRecorder("A");
        b = MakeRecorder("B");
        d = MakeRecorder("D");
    });
    engine.StepFrames(1);
    // Throws away the creation and Start lines, so the journal begins with the load.
    Take();
    // A makes C during the first load; B drops D during the second.
    a->onLoad = [](Recorder& self) {
        self.onLoad = nullptr;
        MakeRecorder("C");
    };
    game->LoadGame();
    engine.StepFrames(1);
    // C gets its load while A's hook is still running, ahead of B, because it catches up at
    // creation and isn't part of the walk. Its OnStart comes with the next frame.
    EXPECT_EQ(Take(), (Lines{"A.OnLoadGame(first)", "C.OnCreated", "C.OnLoadGame(first)", "B.OnLoadGame(first)",
                             "D.OnLoadGame(first)", "onLoadGame", "onGameStateChange:Cover", "C.OnStart"}));
    // A, B, D and then C, which joined when the walk was over. That order shows in the next load,
    // where C comes last.
    EXPECT_EQ(game->RegisteredCount(), 4u);

    b->onLoad = [&](Recorder& self) {
        self.onLoad = nullptr;
        game->Unregister(d);
    };
    game->LoadGame();
    // A load on top of another first ends the old one for all four components. D was unregistered
    // from B's hook but still gets its OnLoadGame, as the removal waits for the end of the walk;
    // the count then falls to 3.
    EXPECT_EQ(Take(), (Lines{"A.OnLoadGameEnd", "B.OnLoadGameEnd", "D.OnLoadGameEnd", "C.OnLoadGameEnd",
                             "onLoadGameEnd", "A.OnLoadGame", "B.OnLoadGame", "D.OnLoadGame", "C.OnLoadGame",
                             "onLoadGame", "onGameStateChange:Cover"}));
    EXPECT_EQ(game->RegisteredCount(), 3u);

    // A component made and one destroyed from a start hook leave the walk whole.
    b->onStart = [&](Recorder& self) {
        self.onStart = nullptr;
        MakeRecorder("E");
        engine::Destroy(GameObject::Find("C"));
    };
    game->GameStart();
    // C is missing although it was registered when the walk began: it was destroyed from B's hook
    // before its turn. E gets the load at creation but no start in this walk.
    EXPECT_EQ(Take(), (Lines{"A.OnGameStart", "B.OnGameStart", "E.OnCreated", "E.OnLoadGame(first)", "onGameStart",
                             "onGameStateChange:Play"}));
    engine.StepFrames(1);
    // E's missed game start is made up in its first frame, after its own OnStart.
    EXPECT_EQ(Take(), (Lines{"E.OnStart", "E.OnGameStart"}));
}

TEST_F(GameLifecycleTest, CanRestartWaitsHalfASecondAfterEachGameOver) {
    Game* game = nullptr;
    Build([&] { game = MakeGame(false); });
    game->LoadGame();
    game->GameStart();
    // A second round shows that the delay is counted afresh from the latest game over.
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        // False while playing, including in the second round after a full second of play: play
        // time doesn't count towards the delay.
        EXPECT_FALSE(game->CanRestart());
        game->GameOver();
        EXPECT_FALSE(game->CanRestart());
        engine.StepSeconds(0.4f);
        EXPECT_FALSE(game->CanRestart());
        // 0.4 plus 0.12 makes 0.52 seconds, just past the half second; at 0.4 the answer was still
        // no.
        engine.StepSeconds(0.12f);
        EXPECT_TRUE(game->CanRestart());
        game->Restart();
        // The restart clears the game over, and the permission goes with it.
        EXPECT_FALSE(game->CanRestart());
        game->GameStart();
        engine.StepSeconds(1.0f);
    }
}

TEST_F(GameLifecycleTest, ASecondGameLeavesQuietlyAndASecondSingletonWithTheWarning) {
    Game *first = nullptr, *second = nullptr;
    Build([&] {
        first = MakeGame(false);
        second = MakeGame(false);
        GameObject::Create("S1")->AddComponent<GameBehaviourSingletonTemplate>();
        GameObject::Create("S2")->AddComponent<GameBehaviourSingletonTemplate>();
    });
    engine::Ref<Game> secondRef = second;
    EXPECT_EQ(Game::Instance(), first);
    // One warning for two duplicates: it comes from S2, while the second Game leaves without a
    // line.
    EXPECT_EQ(CountLines("A singleton can only be instantiated once!"), 1);
    // The two are S1 and S2; the games themselves aren't in the count.
    EXPECT_EQ(first->RegisteredCount(), 2u); // the duplicate registered before it left
    engine.StepFrames(1);
    // The duplicate goes with the frame and not within the build, so it still exists until that
    // step has run.
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Game::Instance(), first);
    EXPECT_EQ(first->RegisteredCount(), 1u);
    ASSERT_NE(GameBehaviourSingletonTemplate::Instance(), nullptr);
    // The one created first stays the instance.
    EXPECT_EQ(GameBehaviourSingletonTemplate::Instance()->gameObject()->name, "S1");
}

TEST_F(GameLifecycleTest, HardReloadBuildsAFreshGameAndManagedRestartKeepsTheScene) {
    int builds = 0;
    Build([&] {
        ++builds;
        auto* game = MakeGame(false);
        // Overrides the managed restart that MakeGame has just set.
        game->restartMode = EGameRestartMode::HardSceneReload;
        MakeRecorder("A");
    });
    engine.StepFrames(1);
    // A Ref and not a raw pointer, because the reload destroys this game and the test then asks
    // whether it is gone.
    engine::Ref<Game> old = Game::Instance();
    old->Restart();
    engine.StepFrames(1);
    // The reload ran the scene's builder a second time, so whatever a builder captures by
    // reference has to outlive the reload.
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(old);
    ASSERT_NE(Game::Instance(), nullptr);
    // The fresh game knows just the new A; nothing registered with the old one carries over.
    EXPECT_EQ(Game::Instance()->RegisteredCount(), 1u);

    // The mode is changed on the live game, as running the builder again would set the hard reload
    // once more.
    Game::Instance()->restartMode = EGameRestartMode::ManagedRestart;
    const auto objects = engine.ObjectCount();
    Game::Instance()->Restart();
    engine.StepFrames(1);
    EXPECT_EQ(builds, 2);
    // The builder didn't run and the number of objects is the same, so the scene was kept.
    EXPECT_EQ(engine.ObjectCount(), objects);
    // No component in this scene makes a first load, so the loaded state comes from the managed
    // restart itself.
    EXPECT_TRUE(Game::Instance()->IsGameLoaded());
}

TEST_F(GameLifecycleTest, BackMMTakesTheHubsReturnPath) {
    // The target scene has to be registered under this name before BackMM asks for it; it can be
    // empty, since just the change of scene is checked.
    engine.RegisterScene("LoadingBackMM", [] {});
    Build([&] { MakeGame(false); });
    Game::Instance()->BackMM();
    engine.StepFrames(2);
    EXPECT_EQ(engine.ActiveScene().name, "LoadingBackMM");
    // Leaving the scene destroys the game and clears the static instance, so code in the next
    // scene must expect null here.
    EXPECT_EQ(Game::Instance(), nullptr);
}

} // namespace
