#pragma once
// The main camera's follower: from the start line on it keeps the car where
// it was on screen, at depth -10 from it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace taxi {

class TargetWalker;

class Cam : public engine::Behaviour {
public:
    engine::Ref<TargetWalker> Car;
    bool followCamera = false;
    engine::Ref<engine::GameObject> map;
    float xoff = 0.0f;
    float yoff = 0.0f;
    engine::Ref<engine::Transform> thisCam;
    engine::Ref<engine::Transform> thisCar;
    engine::Vector3 offset;

    void Awake() override;
    void LateUpdate() override;

    void StartFollowCamera();
};

} // namespace taxi
