/*
 * Combines the canvas groups on an object and its ancestors: a product for alpha, a logical and
 * for the two flags. The three queries share one upward walk, which skips groups that are
 * inactive, disabled or about to be destroyed. Results are not cached, so a query walks the
 * hierarchy anew.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {
namespace {
// Visits the live groups from the object upwards, stopping after one that
// ignores its parents or when the visitor answers false.
template <class Visit> void ForEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& component : t->gameObject()->Components()) {
            if (!(ComponentKinds::Of(*component) & ComponentKinds::CANVAS_GROUP))
                continue;
            auto* group = static_cast<CanvasGroup*>(component.get());
            if (!group->isActiveAndEnabled() || group->IsDestroyRequested())
                continue;
            if (!visit(*group))
                return;
            // Acted on only after this object's components are all visited, so a second group on
            // the same object still counts.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop)
            return;
    }
}
} // namespace

CanvasGroup::CanvasGroup() {
    SetReceivesFrameCallbacks(false);
}

float CanvasGroup::AlphaFor(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Clamped per group: alphas 2 and 0.5 combine to 0.5, not 1.
        alpha *= Mathf::Clamp01(group.alpha());
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // The first false ends the walk; without groups the result stays true.
        result = group.interactable();
        return result;
    });
    return result;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        result = group.blocksRaycasts();
        return result;
    });
    return result;
}

} // namespace engine
