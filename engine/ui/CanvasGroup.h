#pragma once
// Fades and locks a UI subtree: the alpha multiplies every graphic below,
// `interactable` false makes the selectables below non-interactable, and
// `blocksRaycasts` false lets pointer hits pass through the graphics below.
// Groups combine up the hierarchy until one that ignores its parents.
#include "engine/core/Behaviour.h"
#include "engine/core/CanvasMarks.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    CanvasGroup();
    CanvasGroup(const CanvasGroup& other) = default;

    float alpha() const { return alphaValue; }
    void SetAlpha(float value) { CanvasMarks::Set(alphaValue, value); }
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value) { CanvasMarks::Set(interactableValue, value); }
    bool blocksRaycasts() const { return blocksRaycastsValue; }
    void SetBlocksRaycasts(bool value) { CanvasMarks::Set(blocksRaycastsValue, value); }
    bool ignoreParentGroups() const { return ignoreParentGroupsValue; }
    void SetIgnoreParentGroups(bool value) { CanvasMarks::Set(ignoreParentGroupsValue, value); }

    // The combined values of the active groups on the object and above it.
    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);

private:
    float alphaValue = 1.0f;
    bool interactableValue = true;
    bool blocksRaycastsValue = true;
    bool ignoreParentGroupsValue = false;
};

} // namespace engine
