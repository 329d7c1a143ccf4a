#pragma once
// Moves a vehicle along a curved lane's sampled path by position targets,
// turning its body towards the next point.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class Rigidbody2D;
}

namespace taxi {

class FollowPath;

class EnemyCarFollowScript : public engine::Behaviour {
public:
    EnemyCarFollowScript();
    EnemyCarFollowScript(const EnemyCarFollowScript& other) = default;

    float speed = 5.0f;
    engine::Ref<FollowPath> pathController;
    std::vector<engine::Vector3> PointList;
    int currentNode = 0;
    bool running = true;
    engine::Vector3 lastStartPoint;
    float currentDistance = 1.0f;
    float time = 0.0f;
    engine::Ref<engine::Rigidbody2D> rb;
    float rotationSpeed = 25.0f;

    void Start() override;
    void FixedUpdate() override;
};

} // namespace taxi
