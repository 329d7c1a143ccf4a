#pragma once
// The start line: fades away with its label when the taxi crosses it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace taxi {

class StartLineControl : public engine::Behaviour {
public:
    float TimeToAnimate = 0.5f;
    engine::Ref<engine::GameObject> FadeObject;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace taxi
