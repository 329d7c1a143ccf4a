/*
 * Runs the loading bar for one second and then opens the home screen. The tween reads and writes
 * value, and its completion calls HideLoading.
 */
#include "games/solitaire/shell/LoadingController.h"

#include "engine/lib/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "games/solitaire/shell/SolitairePanel.h"
#include "games/solitaire/shell/SoluteHomeController.h"

namespace solitaire {

void LoadingController::ShowLoading() {
    SolitairePanel::Show(Loading.get(), transform());
    value = 0;
    // The callbacks run after this method has returned, so they hold a Ref and test it each time
    // instead of using this.
    engine::Ref<LoadingController> self = this;
    engine::Tween::To([self] { return self ? self->value : 1.0f; },
                      [self](float v) {
                          if (!self)
                              return;
                          // The bar's width follows the value and its height is kept: 0.5 gives
                          // 200 of the 400 units.
                          self->value = v;
                          if (self->LoadingBar)
                              self->LoadingBar->SetSizeDelta(
                                  engine::Vector2(BAR_WIDTH * v, self->LoadingBar->sizeDelta().y));
                      },
                      1.0f, 1.0f)
        .SetTarget(this)
        .OnComplete([self] {
            if (self)
                self->HideLoading();
        });
}

void LoadingController::HideLoading() {
    SolitairePanel::Hide(Loading.get(), transform());
    if (SoluteHomeController* home = SoluteHomeController::instance.get())
        home->ShowHome(false);
}

bool LoadingController::InView() const {
    return SolitairePanel::InView(Loading.get());
}

} // namespace solitaire
