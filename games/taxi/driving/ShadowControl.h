#pragma once
// A drop shadow that trails its car at a fixed offset.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace taxi {

class ShadowControl : public engine::Behaviour {
public:
    ShadowControl();
    ShadowControl(const ShadowControl& other) = default;

    engine::Ref<engine::GameObject> CarShadow;
    engine::Vector2 offset{0.0f, -0.175f};

    void Start() override;
    void LateUpdate() override;
};

} // namespace taxi
