/*
 * Runs the game through menu, play and finish with a state machine whose enter handlers do most of
 * the work. Entering the menu sets up the level, StartGame moves to play, and a Finish reported by
 * GamePlayControl moves to the finish, where a win raises the saved level. LevelNext and
 * LevelRestart lead back to the menu, while LevelRevive returns a lost run to play. Awake has to
 * run first, since the level and games-played methods use gameData unchecked.
 */
#include "games/bottle_flip/core/BootleGameManager.h"

#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/Cameras.h"
#include "games/bottle_flip/core/Constants.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/GameSettings.h"
#include "games/bottle_flip/core/TitleCalls.h"
#include "games/bottle_flip/core/WorldControl.h"

#include "hub/MyAds.h"
#include "hub/RewardTargets.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"
#include "engine/lib/SoundGroupSystem.h"

namespace bottle_flip {

engine::Ref<BootleGameManager> BootleGameManager::_instance;

const char* BootleGameManager::StateName(State state) {
    switch (state) {
    case BootleGameManager::State::MainMenu:
        return "MainMenu";
    case BootleGameManager::State::GamePlay:
        return "GamePlay";
    case BootleGameManager::State::GameFinish:
        return "GameFinish";
    }
    return "?";
}

// fsm is a member, so its handlers go with this object. The reward callback and the gamePlay
// subscription capture this but are called from outside, so OnDestroy has to end both.
void BootleGameManager::Awake() {
    engine::ClaimInstance(_instance, this, engine::InstancePolicy::NewestWins);
    fsm.OnEnter(State::MainMenu, [this] { MainMenu_Enter(); });
    fsm.OnEnter(State::GamePlay, [this] { GamePlay_Enter(); });
    fsm.OnEnter(State::GameFinish, [this] { GameFinish_Enter(); });
    fsm.Changed.SubscribeForever([this](State state) { Fsm_Changed(state); });
    gameData = &GameData::Instance();
    if (gamePlay)
        gamePlaySubscription = gamePlay->StateChangeAsObservable().Subscribe(
            [this](const GamePlayControl::StateChange& change) { OnGamePlayChange(change); });
    hub::RewardTargets::Register(GAME_INDEX, this, [this] { LevelRevive(); });
}

void BootleGameManager::OnDestroy() {
    hub::RewardTargets::Unregister(GAME_INDEX, this);
    gamePlaySubscription = engine::Disposable();
}

void BootleGameManager::Start() {
    fsm.ChangeState(State::MainMenu);
}

void BootleGameManager::Fsm_Changed(State state) {
    // A revive is on offer only in the finish it was asked for.
    if (state != State::GameFinish)
        reviveAsked = false;
    engine::Log(std::string("[GameManagerFSM] OnChange: ") + StateName(state));
    changes.OnNext({fsm.LastState(), state});
}

void BootleGameManager::OnGamePlayChange(const GamePlayControl::StateChange& change) {
    if (change.newState == GamePlayControl::State::Finish)
        fsm.ChangeState(State::GameFinish);
}

// The level is set up on entry to the menu, so Start needs no StartLevel call of its own.
void BootleGameManager::MainMenu_Enter() {
    if (hub::MyAds* ads = hub::MyAds::instance.get())
        ads->Show(0);
    engine::Log(engine::Str("Current time scale = ", engine::Time::timeScale()));
    StartLevel();
}

void BootleGameManager::GamePlay_Enter() {
    engine::Log("GamePlay_Enter...");
    if (gamePlay)
        gamePlay->RunGame();
    HideLevelTitle();
}

// A win raises and saves the level here, so LevelNext only has to build it. A loss leaves it
// unchanged.
void BootleGameManager::GameFinish_Enter() {
    engine::Log("[GameManager] Game finished enter - TIME SCALE == 0");
    if (GamePlayControl::Instance && GamePlayControl::Instance->IsWon)
        IncreaseLevel();
}

void BootleGameManager::StartGame() {
    fsm.ChangeState(State::GamePlay);
    if (bottle)
        bottle->Kick();
}

void BootleGameManager::BackDropClick() {
    if (fsm.IsIn(State::MainMenu))
        StartGame();
}

// The checkpoint is read after SetupScene, so it belongs to the new level, and the camera aligns
// last, when the bottle is in place.
void BootleGameManager::StartLevel() {
    if (world)
        world->SetupScene();
    if (bottle && world)
        bottle->SpawnAtPosition(world->LastCheckpoint());
    if (CameraFollow::Instance)
        CameraFollow::Instance->Align();
}

// Without a world this is 0, which keeps IncreaseLevel from raising the level.
int BootleGameManager::LastLevel() const {
    return world ? world->LastLevel() : 0;
}

void BootleGameManager::IncreaseLevel() {
    if (gameData->CurrentLevel < LastLevel()) {
        ++gameData->CurrentLevel;
        gameData->Save();
    }
}

void BootleGameManager::DecreaseLevel() {
    if (gameData->CurrentLevel > 0) {
        --gameData->CurrentLevel;
        gameData->Save();
    }
}

void BootleGameManager::LevelNext() {
    StartLevel();
    GoMainMenu();
}

void BootleGameManager::LevelRestart() {
    if (world)
        world->RestartLevel();
    if (bottle && world)
        bottle->SpawnAtPosition(world->LastCheckpoint());
    if (CameraFollow::Instance)
        CameraFollow::Instance->Align();
    GoMainMenu();
}

void BootleGameManager::GoMainMenu() {
    fsm.ChangeState(State::MainMenu);
}

void BootleGameManager::ReviveRequested() {
    if (fsm.IsIn(State::GameFinish) && !(gamePlay && gamePlay->IsWon))
        reviveAsked = true;
}

// Called by the reward hub, so it checks for itself that the run is lost and that ReviveRequested
// came first. Clearing reviveAsked makes one request good for one revive. ReviveAtPosition, unlike
// SpawnAtPosition, keeps the start of the distance measurement.
void BootleGameManager::LevelRevive() {
    const bool lost = fsm.IsIn(State::GameFinish) && !(gamePlay && gamePlay->IsWon);
    if (!lost || !reviveAsked) {
        engine::Log("[BootleGameManager::LevelRevive] no revive on offer; ignored");
        return;
    }
    reviveAsked = false;
    if (world)
        world->ReviveLevel();
    if (bottle && world)
        bottle->ReviveAtPosition(world->LastCheckpoint());
    if (CameraFollow::Instance)
        CameraFollow::Instance->Align();
    fsm.ChangeState(State::GamePlay);
}

// The base steps up at levels 5, 30 and 60: level 29 gives 50 and level 30 gives 75, each times
// the coefficient. The unsigned cast turns a negative level into a huge one, which takes 100.
int BootleGameManager::GemsReward() const {
    const unsigned level = static_cast<unsigned>(gameData ? gameData->CurrentLevel : GameData::Instance().CurrentLevel);
    const int base = level < 5u ? 25 : level < 30u ? 50 : level < 60u ? 75 : 100;
    return base * Constants::LEVEL_UP_REWARD_COEF;
}

// More than a setter: each call also adds one to the stored GamesPlayed and saves it, whatever the
// value passed.
void BootleGameManager::SetSessionGamesPlayed(int value) {
    sessionGamesPlayed = value;
    // A stored count at the top of the range stays there.
    gameData->GamesPlayed = engine::SaturatingAdd(gameData->GamesPlayed, 1);
    gameData->Save();
}

// Both the saved data and the scene's GameSettings must enable the mode; with no GameSettings it
// is off.
bool BootleGameManager::AlternateCameraModeActive() const {
    const GameData& data = gameData ? *gameData : GameData::Instance();
    return data.AlternateCameraModeEnabled() && GameSettings::Instance &&
           GameSettings::Instance->AlternateCameraModeEnabled();
}

void BootleGameManager::PlayLoudspeaker() {
    if (!loudspeakersEnabled || loudspeakerSounds.empty())
        return;
    // The index is valid only if Range leaves out its upper bound: 3 sounds must give 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(loudspeakerSounds.size()));
    engine::SoundGroupSystem::Get().Play(loudspeakerSounds[static_cast<std::size_t>(index)], 1.0f);
    // Calls are ignored until the routine sets the flag again after its 10-second wait.
    loudspeakersEnabled = false;
    StartRoutine(EnableLoudspeakersLater());
}

engine::Routine BootleGameManager::EnableLoudspeakersLater() {
    co_await engine::WaitForSeconds{10.0f};
    loudspeakersEnabled = true;
}

} // namespace bottle_flip
