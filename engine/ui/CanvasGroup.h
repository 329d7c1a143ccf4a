#pragma once
// Fades and locks a UI subtree: the alpha multiplies every graphic below,
// `interactable` false makes the selectables below non-interactable, and
// `blocksRaycasts` false lets pointer hits pass through the graphics below.
// Groups combine up the hierarchy until one that ignores its parents.
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    CanvasGroup();
    CanvasGroup(const CanvasGroup& other) = default;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values of the active groups on the object and above it.
    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);
};

} // namespace engine
