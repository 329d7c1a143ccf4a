/*
 * Folds and unfolds the panel with two tweens, one for the background's width and one for the
 * sound button's scale, timed by routines. ChangeSate picks the direction from isShow and does
 * nothing while isTweening is set. Show and Hide raise that flag, and the end of the animation
 * clears it. ForceHide skips the animation and puts the same state back at once.
 */
#include "games/bottle_flip/ui/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/lib/Tween.h"
#include "engine/ui/RectTransform.h"

namespace bottle_flip {

void SettingsPanel::Start() {
    if (vibroButtonTransform)
        vibroButtonTransform->gameObject()->SetActive(false);
}

void SettingsPanel::ChangeSate() {
    if (isTweening)
        return;
    if (isShow)
        Hide();
    else
        Show();
}

float SettingsPanel::BackgroundHeight() const {
    return settingsBg ? settingsBg->sizeDelta().y : 0.0f;
}

// Reads the current height back so that only the width changes.
void SettingsPanel::SetBackgroundWidth(float width) {
    if (settingsBg)
        settingsBg->SetSizeDelta(engine::Vector2(width, BackgroundHeight()));
}

void SettingsPanel::ScaleButtons(float scale) {
    for (const auto& button : {soundButtonTransform, vibroButtonTransform})
        if (button)
            button->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void SettingsPanel::KillTweens() {
    backgroundTween.Kill();
    buttonTween.Kill();
}

void SettingsPanel::Show() {
    isTweening = true;
    gameObject()->SetActive(true);
    // Tweens left from an earlier run would keep writing the width and scale that are reset just
    // below.
    KillTweens();
    SetBackgroundWidth(FOLDED_WIDTH);
    ScaleButtons(0.0f);
    if (settingsBg)
        backgroundTween =
            engine::Tween::SizeDelta(settingsBg.get(), engine::Vector2(panelWidth, BackgroundHeight()), timeToShowPanel)
                .SetEase(engine::Ease::InOutBack);
    StartRoutine(ShowButtons());
}

engine::Routine SettingsPanel::ShowButtons() {
    co_await engine::WaitForSeconds{0.03f};
    if (soundButtonTransform)
        buttonTween = engine::Tween::Scale(soundButtonTransform.get(), engine::Vector3(1, 1, 1), 0.15f)
                          .SetEase(engine::Ease::InOutBack);
    // The two waits add up to 0.20 s, longer than the button's 0.15 s growth, so the panel accepts
    // presses again about 0.23 s after Show.
    co_await engine::WaitForSeconds{0.05f};
    co_await engine::WaitForSeconds{0.15f};
    isShow = true;
    isTweening = false;
}

void SettingsPanel::Hide() {
    isShow = false;
    isTweening = true;
    StartRoutine(Fold());
}

engine::Routine SettingsPanel::Fold() {
    co_await engine::WaitForSeconds{0.05f};
    if (settingsBg) {
        // The tween can outlive the panel, so its callback holds a Ref and tests it instead of
        // capturing this.
        engine::Ref<SettingsPanel> self = this;
        backgroundTween = engine::Tween::SizeDelta(settingsBg.get(), engine::Vector2(FOLDED_WIDTH, BackgroundHeight()),
                                                   timeToShowPanel)
                              .SetEase(engine::Ease::InBack)
                              .OnComplete([self] {
                                  if (!self)
                                      return;
                                  self->gameObject()->SetActive(false);
                                  self->isShow = false;
                                  self->isTweening = false;
                              });
    }
    co_await engine::WaitForSeconds{0.05f};
    // Starts about 0.10 s into the fold, while the background is still narrowing; with the default
    // 0.14 s the callback above hides the panel at about 0.19 s.
    if (soundButtonTransform)
        buttonTween = engine::Tween::Scale(soundButtonTransform.get(), engine::Vector3(0, 0, 1), 0.15f)
                          .SetEase(engine::Ease::InBack);
}

void SettingsPanel::ForceHide() {
    // Routines stop before the tweens are killed, since a waiting ShowButtons or Fold would
    // otherwise start new tweens or set the flags again later.
    StopAllRoutines();
    KillTweens();
    isShow = false;
    isTweening = false;
    SetBackgroundWidth(FOLDED_WIDTH);
    ScaleButtons(0.0f);
}

} // namespace bottle_flip
