#pragma once
// A sensor on the taxi: three short rays against the traffic layer; a beep
// once for every vehicle that passes close.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace taxi {

class TargetWalker;

class EnemyCarDetector : public engine::Behaviour {
public:
    EnemyCarDetector();
    EnemyCarDetector(const EnemyCarDetector& other) = default;

    engine::Ref<engine::GameObject> RayCastHitCar;
    bool activateRayCasting = true;
    engine::Ref<TargetWalker> Car;
    int layer_mask = 0;

    void Awake() override;
    void Update() override;
};

} // namespace taxi
