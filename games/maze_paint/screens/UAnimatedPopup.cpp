/*
 * Shows and hides a popup and guards its closing with _isDisplaying. Each base Display call clears
 * that flag and the end of the opening tween sets it, so a close click during the 0.25 s opening
 * is ignored. Start wires the close buttons once, then hands over to OnStart.
 */
#include "games/maze_paint/screens/UAnimatedPopup.h"

#include "engine/core/GameObject.h"
#include "engine/lib/Tween.h"

namespace maze_paint {

void UAnimatedPopup::Start() {
    if (started)
        return;
    started = true;
    for (const auto& button : closePopupButton)
        if (button) {
            engine::Ref<UAnimatedPopup> self = this;
            button->onClick.AddListener([self] {
                if (self)
                    self->ClosePopup();
            });
        }
    OnStart();
}

void UAnimatedPopup::Display(bool isOn) {
    _isDisplaying = false;
    gameObject()->SetActive(isOn);
    if (!isOn)
        return;
    // The opening animation: a quick grow from 85 %, ending in the finished call.
    engine::Transform* t = transform();
    // Ends a tween left from an earlier Display, so that two don't drive the same scale.
    engine::Tween::Kill(t);
    t->SetLocalScale({0.85f, 0.85f, 1.0f});
    engine::Ref<UAnimatedPopup> self = this;
    engine::Tween::Scale(t, 1.0f, OPEN_TIME).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (self)
            self->Animator_OnPopupDisplayAnimationFinished();
    });
}

void UAnimatedPopup::ClosePopup() {
    if (!_isDisplaying)
        return;
    Display(false);
    // Runs after the popup is hidden, so an override finds the object already inactive.
    OnClosePopup();
}

} // namespace maze_paint
