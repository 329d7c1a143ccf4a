#pragma once
// Copies a target's world position at start and every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace helpers {

class FollowTransform : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _target;

    void Start() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();
};

} // namespace helpers
