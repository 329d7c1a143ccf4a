#pragma once
// Puts its object back at the local pose it had when created, each time it
// is disabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace UniAnimator {

class ResetTransformToInitialValuesWhenDisabled : public engine::Behaviour {
public:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Vector3 localPosition;
    engine::Quaternion localRotation;
    engine::Vector3 localScale;
};

} // namespace UniAnimator
