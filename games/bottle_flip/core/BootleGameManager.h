#pragma once
// The game-level state machine: main menu, play, finish. Builds the level,
// places the bottle, starts play, advances the level, computes the gem
// reward and revives the bottle after a rewarded video.
#include "games/bottle_flip/core/GamePlayControl.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/lib/Disposable.h"
#include "engine/lib/StateMachine.h"
#include "engine/lib/Subject.h"

#include <memory>
#include <string>
#include <vector>

namespace bottle_flip {

class BottleControl;
class GameData;
class WorldControl;
struct LevelColorData;

class BootleGameManager : public engine::Behaviour {
public:
    enum class State { MainMenu = 0, GamePlay = 1, GameFinish = 2 };
    // The state's name as the logs spell it.
    static const char* StateName(State state);
    struct StateChange {
        State oldState;
        State newState;
    };
    static constexpr int GAME_INDEX = 7;

    static engine::Ref<BootleGameManager> _instance; // the newest wins
    static BootleGameManager* Instance() { return _instance.get(); }

    // Set in the scene.
    engine::Ref<GamePlayControl> gamePlay;
    engine::Ref<BottleControl> bottle;
    engine::Ref<WorldControl> world;
    std::shared_ptr<LevelColorData> levelColors;
    std::vector<std::string> loudspeakerSounds; // sound group names
    bool loudspeakersEnabled = true;

    GameData* gameData = nullptr;

    engine::Subject<StateChange>& StateChangeAsObservable() { return changes; }
    std::optional<State> CurrentState() const { return fsm.State(); }

    void StartGame();
    void BackDropClick();
    void StartLevel();
    void LevelNext();
    void LevelRestart();
    void GoMainMenu();
    void IncreaseLevel();
    void DecreaseLevel();
    void LevelRevive();
    // The second-chance screen records that the player asked for the video.
    void ReviveRequested();
    int GemsReward() const;
    bool NeedRevive() const { return true; }
    int SessionGamesPlayed() const { return sessionGamesPlayed; }
    void SetSessionGamesPlayed(int value);
    bool AlternateCameraModeActive() const;
    void PlayLoudspeaker();
    void WarmUpLightShaderVariants() {}

    // The highest level number: max(hand-made levels, random lines) - 1.
    int LastLevel() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MainMenu_Enter();
    void GamePlay_Enter();
    void GameFinish_Enter();
    void Fsm_Changed(State state);
    void OnGamePlayChange(const GamePlayControl::StateChange& change);
    engine::Routine EnableLoudspeakersLater();

    engine::StateMachine<State> fsm;
    engine::Subject<StateChange> changes;
    engine::Disposable gamePlaySubscription;
    int sessionGamesPlayed = 0;
    bool reviveAsked = false;
};

} // namespace bottle_flip
