#pragma once
// The long-lived hub objects: one root kept across scenes, holding the ad
// policy, the advertising wrapper, the cross-promotion with its tiles, the
// own full-screen promotion, the install-reward popup, the rate popup and the
// toast, over one overlay canvas drawn above every scene.
#include "engine/core/GameObject.h"

namespace hub {

// Builds the root unless one exists already (one set per process); returns
// the existing or the new root.
engine::GameObject* BuildHubRoot();
engine::GameObject* FindHubRoot();

// Parts of the root, each built under `canvas` (a full-screen overlay
// RectTransform) or `root`.
void BuildPolicyObjects(engine::Transform* root);
void BuildPromotionObjects(engine::Transform* root, engine::Transform* canvas);
void BuildRatePopup(engine::Transform* canvas);
void BuildToast(engine::Transform* canvas);
// The global sound object (it keeps itself across scenes).
void BuildGlobalSound();

} // namespace hub
