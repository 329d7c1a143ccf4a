/*
 * Update moves currentAlpha toward 0 or 1 as isFadeOut says, and SetAlpha copies it to the image.
 * A scene starts covered and fades to clear, because Start calls StartFadeOut.
 */
#include "helpers/ScreenFader.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace helpers {

void ScreenFader::Start() {
    StartFadeOut();
}

void ScreenFader::StartFadeOut() {
    SetEnabled(true);
    gameObject()->SetActive(true);
    SetAlpha(1.0f);
    isFadeOut = true;
}

void ScreenFader::StartFadeIn() {
    isFadeOut = false;
    SetEnabled(true);
    gameObject()->SetActive(true);
    SetAlpha(0.0f);
}

void ScreenFader::SetAlpha(float alpha) {
    currentAlpha = alpha;
    if (engine::Image* image = target.get()) {
        engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
}

void ScreenFader::SetActiveRenderer(bool active) {
    if (target)
        target->SetEnabled(active);
}

void ScreenFader::Update() {
    if (!target)
        return;
    // At FadeSpeed 10 the step equals the frame delta, so a full fade takes one second; at 20 it
    // takes half.
    const float step = engine::Time::deltaTime() * FadeSpeed / 10.0f;
    if (isFadeOut) {
        SetAlpha(engine::Mathf::MoveTowards(currentAlpha, 0.0f, step));
        // MoveTowards lands exactly on its target, so comparing floats for equality works here.
        if (currentAlpha == 0.0f)
            gameObject()->SetActive(false);
    } else {
        SetAlpha(engine::Mathf::MoveTowards(currentAlpha, 1.0f, step));
        if (currentAlpha == 1.0f) {
            onFadeIn.Invoke();
            // Stops Update, so onFadeIn is raised once per fade.
            SetEnabled(false);
        }
    }
}

} // namespace helpers
