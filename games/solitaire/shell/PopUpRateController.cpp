/*
 * Shows or hides one popup through its canvas group's opacity, its input blocking and its
 * position, and answers its two buttons. The alpha value is the only record of the state, so
 * Shown() reads it back and needs exactly 1. Both buttons click first.
 */
#include "games/solitaire/shell/PopUpRateController.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "games/solitaire/shell/AudioController.h"
#include "hub/HubServices.h"

namespace solitaire {

namespace {
// The transform must not be null, because the fallback branch dereferences it.
void Place(engine::Transform* t, float x, float y) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t))
        rt->SetAnchoredPosition(engine::Vector2(x, y));
    else
        t->SetLocalPosition(engine::Vector3(x, y, 0));
}
} // namespace

void PopUpRateController::ShowPopUpRate() {
    if (Alpha) {
        Alpha->SetAlpha(1);
        Alpha->SetBlocksRaycasts(true);
    }
    Place(transform(), 0, 150);
}

void PopUpRateController::HidePopUpRate() {
    if (Alpha) {
        Alpha->SetAlpha(0);
        Alpha->SetBlocksRaycasts(false);
    }
    Place(transform(), 10000, 10000);
}

// Without a canvas group the popup counts as not shown, even after ShowPopUpRate has moved it into
// place.
bool PopUpRateController::Shown() const {
    return Alpha && Alpha->alpha() == 1.0f;
}

void PopUpRateController::OnButtonNotNowClick() {
    if (AudioController* audio = AudioController::Instance())
        audio->PlayButton(true);
    HidePopUpRate();
}

void PopUpRateController::OnButtonRateClick() {
    if (AudioController* audio = AudioController::Instance())
        audio->PlayButton(true);
    hub::OpenLink(STORE_PREFIX + engine::Application::identifier());
}

} // namespace solitaire
