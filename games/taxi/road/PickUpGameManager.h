#pragma once
// The scene's game manager: on creation it clones, names and wires the run's
// objects; on start it lays the level. It is the hub's reward target 13: a
// watched second-chance video clears the crash crossing's traffic and lets
// the taxi drive on from a standstill.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace taxi {

class AudioManager;
class Cam;
class CrossingControl;
class GameCanvasControl;
class GenerateRoad;
class LastDestinationControl;
class LevelGenerator;
class LocationGenerator;
class ManSpawner;
class TargetWalker;

class PickUpGameManager : public engine::Behaviour {
public:
    static constexpr int GAME_INDEX = 13;
    static engine::Ref<PickUpGameManager> Instance;

    engine::Ref<LevelGenerator> LG;
    engine::Ref<GenerateRoad> RG;
    engine::Ref<GameCanvasControl> GCC;
    engine::Ref<ManSpawner> MS;
    engine::Ref<LastDestinationControl> LDC;
    engine::Ref<TargetWalker> Car;
    engine::Ref<LocationGenerator> LoGe;
    engine::Ref<Cam> MC;
    engine::Ref<CrossingControl> DeadCrossing;
    // The garage panel (its screen comes with the garage).
    engine::Ref<engine::GameObject> GaC;
    engine::Ref<AudioManager> AM;
    std::vector<engine::Ref<engine::GameObject>> HitByCarEnemy;

    PickUpGameManager() = default;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GiveSecondChance();

private:
    void OnReward();
    void Resume();
};

} // namespace taxi
