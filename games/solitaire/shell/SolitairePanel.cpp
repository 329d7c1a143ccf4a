/*
 * Implements the shared way to show, hide and test a panel, without keeping state of its own: the
 * group's opacity is the state, and InView reads it.
 */
#include "games/solitaire/shell/SolitairePanel.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace solitaire {

namespace {
void Place(engine::Transform* transform, engine::Vector2 at) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform))
        rt->SetAnchoredPosition(at);
    else if (transform)
        transform->SetLocalPosition(engine::Vector3(at.x, at.y, 0));
}
} // namespace

// Group and transform are handled separately and either may be null; the missing one is skipped.
// Hide follows the same rule, and a null group is never in view.
void SolitairePanel::Show(engine::CanvasGroup* group, engine::Transform* transform, engine::Vector2 at) {
    if (group) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    Place(transform, at);
}

void SolitairePanel::Hide(engine::CanvasGroup* group, engine::Transform* transform, engine::Vector2 at) {
    if (group) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
    Place(transform, at);
}

bool SolitairePanel::InView(const engine::CanvasGroup* group) {
    return group && group->alpha() == 1.0f;
}

} // namespace solitaire
