/*
 * Runs one level and decides its outcome. Awake wires the state handlers, Start() listens to the
 * bottle, and RunGame enters the start state, whose handler resets the progress and moves on to
 * Run. While in Run, presses kick the bottle and its status feeds LevelProgressControl;
 * FinishLevel or a crash then sets IsWon and enters Finish, which plays the matching sound. The
 * progress methods at the end measure distance against the rooms of WorldControl.
 */
#include "games/bottle_flip/core/GamePlayControl.h"

#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/RoomDef.h"
#include "games/bottle_flip/core/WorldControl.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/lib/SceneContext.h"
#include "engine/lib/SoundGroupSystem.h"

namespace bottle_flip {

engine::Ref<GamePlayControl> GamePlayControl::Instance;

void GamePlayControl::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
    // A control assigned beforehand is kept. Otherwise the container's shared one is used, so that
    // whoever else resolves it there reads the same progress.
    if (!progressControl)
        if (engine::SceneContext* context = engine::SceneContext::Current())
            if (context->Container().HasBinding<LevelProgressControl>())
                progressControl = context->Container().ResolveShared<LevelProgressControl>();
    // Without a context or a binding a private one is made, since the handlers below use the
    // pointer unchecked.
    if (!progressControl)
        progressControl = std::make_shared<LevelProgressControl>();
    fsm.OnEnter(State::Start, [this] {
        IsWon = false;
        progressControl->Init();
        fsm.ChangeState(State::Run);
    });
    fsm.OnEnter(State::Run, [] { engine::Log("[GPC] Eneering run state..."); });
    fsm.OnEnter(State::Finish, [this] {
        engine::Log(std::string("[GPC] FInish... isWon:") + (IsWon ? "True" : "False"));
        engine::SoundGroupSystem::Get().Play(IsWon ? levelDoneSound : levelLoseSound, 1.0f);
    });
    fsm.Changed.SubscribeForever([this](State state) { changes.OnNext({fsm.LastState(), state}); });
    engine::Application::SetTargetFrameRate(60);
}

void GamePlayControl::Start() {
    // Presses and status updates count only in Run, so they are ignored until RunGame, which must
    // come after this call.
    fsm.ChangeState(State::Undefined);
    if (bottle) {
        crashed = bottle->OnBottleCrashed.Subscribe([this] { OnBottleCrashed(); });
        statusSubscription =
            bottle->BottleStatusAsObservable().Subscribe([this](const BottleStatus& s) { BottleStatusUpdate(s); });
    }
}

void GamePlayControl::OnDestroy() {
    crashed.Reset();
    statusSubscription = engine::Disposable();
}

void GamePlayControl::RunGame() {
    fsm.ChangeState(State::Start);
}

void GamePlayControl::FinishLevel() {
    // Only a level in play can be won: a finish after a crash changes nothing.
    if (!fsm.IsIn(State::Run) || IsWon)
        return;
    // Set before the state change, because the Finish handler picks its sound from it.
    IsWon = true;
    fsm.ChangeState(State::Finish);
}

// Whichever comes first, win or crash, settles the level: the other then finds the machine out of
// Run.
void GamePlayControl::OnBottleCrashed() {
    if (!fsm.IsIn(State::Run) || IsWon)
        return;
    IsWon = false;
    fsm.ChangeState(State::Finish);
}

void GamePlayControl::Backdrop_PointerDown() {
    if (fsm.IsIn(State::Run) && bottle)
        bottle->Kick();
}

void GamePlayControl::BottleStatusUpdate(const BottleStatus& status) {
    if (fsm.IsIn(State::Run))
        progressControl->UpdateDistance(status.travelledDistance);
}

void LevelProgressControl::Init() {
    CurrentLevel = GameData::Instance().CurrentLevel;
    DistanceRequired = 0.0f;
    if (WorldControl* world = WorldControl::Instance.get()) {
        const auto& rooms = world->Rooms();
        // Measured from the spawn point of room 1 to the end of the last room but one, hence the
        // need for two rooms. With four rooms, a spawn at x 12 and room 2 ending at x 52 give 40.
        if (rooms.size() >= 2 && rooms[rooms.size() - 2] && rooms[1])
            DistanceRequired = rooms[rooms.size() - 2]->EndPointPos().x - rooms[1]->SpawnPointPos().x;
    }
    CurrentProgressNormalized = 0.0f;
    if (DistanceRequired <= 0.0f)
        engine::LogWarning(engine::Str("LevelProgressControl: distance required ", DistanceRequired,
                                       " is not positive; progress stays 0"));
}

void LevelProgressControl::UpdateDistance(float distanceNow) {
    if (DistanceRequired <= 0.0f) {
        CurrentProgressNormalized = 0.0f;
        return;
    }
    // Clamped to 0..1: with 40 required, 10 gives 0.25, -2 gives 0 and 50 gives 1.
    const float p = distanceNow / DistanceRequired;
    CurrentProgressNormalized = p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
}

} // namespace bottle_flip
