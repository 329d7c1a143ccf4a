#pragma once
// A full-screen cover image faded by its alpha (1 opaque, 0 clear) at
// frame delta x FadeSpeed / 10 a frame. A fade toward clear deactivates the
// fader's object when it ends; a fade toward opaque raises onFadeIn and
// disables the fader. Both start operations enable it again, so a fade-out
// after a fade-in clears the cover.
#include "helpers/SceneSingleton.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Image;
} // namespace engine

namespace helpers {

class ScreenFader : public SceneSingleton<ScreenFader> {
public:
    static constexpr const char* CLASS_NAME = "ScreenFader";

    engine::Ref<engine::Canvas> canvas; // the layer it draws on
    engine::Ref<engine::Image> target;
    float FadeSpeed = 10.0f;
    engine::ControlEvent<> onFadeIn;

    void StartFadeOut();
    void StartFadeIn();
    void SetAlpha(float alpha);
    void SetActiveRenderer(bool active);
    bool IsFadeOut() const { return isFadeOut; }
    float CurrentAlpha() const { return currentAlpha; }

    void Start() override;
    void Update() override;

private:
    bool isFadeOut = true;
    float currentAlpha = 1.0f;
};

} // namespace helpers
