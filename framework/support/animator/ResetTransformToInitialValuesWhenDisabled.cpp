/*
 * Records the local pose in Awake and writes it back in OnDisable, so changes made while enabled
 * are undone; being relative to the parent, the pose still follows a moved parent.
 */
#include "framework/support/animator/ResetTransformToInitialValuesWhenDisabled.h"

#include "engine/core/Transform.h"

namespace UniAnimator {

void ResetTransformToInitialValuesWhenDisabled::Awake() {
    localPosition = transform()->localPosition();
    localRotation = transform()->localRotation();
    localScale = transform()->localScale();
}

void ResetTransformToInitialValuesWhenDisabled::OnDisable() {
    transform()->SetLocalPosition(localPosition);
    transform()->SetLocalRotation(localRotation);
    transform()->SetLocalScale(localScale);
}

} // namespace UniAnimator
