/*
 * Declares the component that owns a level's states. Outside code drives it through RunGame,
 * FinishLevel and Backdrop_PointerDown and follows it through StateChangeAsObservable,
 * CurrentState and IsWon, while the bottle's own events arrive at the private handlers.
 */
#pragma once
// The in-level state machine: start, run, finish; turns presses into kicks,
// feeds the level progress and decides won or lost.
#include "games/bottle_flip/core/LevelProgressControl.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/lib/Disposable.h"
#include "engine/lib/StateMachine.h"
#include "engine/lib/Subject.h"

#include <memory>
#include <string>

namespace bottle_flip {

class BottleControl;
struct BottleStatus;

class GamePlayControl : public engine::Behaviour {
public:
    // Start() enters Undefined; RunGame then leads through Start to Run, and a win or a crash
    // leads to Finish.
    enum class State { Idle = 0, Start = 1, Run = 2, Finish = 3, Undefined = 4 };
    struct StateChange {
        State oldState;
        State newState;
    };

    static engine::Ref<GamePlayControl> Instance;

    // Set in the scene.
    engine::Ref<BottleControl> bottle;
    std::string levelDoneSound = "level_done";
    std::string levelLoseSound = "level_lose";
    // Injected (DefaultBindingsInstaller).
    std::shared_ptr<LevelProgressControl> progressControl;

    // Tells the result only in Finish: it is cleared on entering Start and is still false while
    // the level runs.
    bool IsWon = false;
    // Null until Awake, unless progressControl was assigned earlier.
    LevelProgressControl* ProgressControl() const { return progressControl.get(); }
    engine::Subject<StateChange>& StateChangeAsObservable() { return changes; }
    std::optional<State> CurrentState() const { return fsm.State(); }

    void RunGame();
    void FinishLevel();
    void Backdrop_PointerDown();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBottleCrashed();
    void BottleStatusUpdate(const BottleStatus& status);

    engine::StateMachine<State> fsm;
    engine::Subject<StateChange> changes;
    // This and the status subscription are dropped in OnDestroy, as their callbacks capture this
    // object.
    engine::Subscription crashed;
    engine::Disposable statusSubscription;
};

} // namespace bottle_flip
