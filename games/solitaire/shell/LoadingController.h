#pragma once
// The one-second loading screen at scene start; its bar shows the tween's
// value; then the home screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace solitaire {

class LoadingController : public engine::Behaviour {
public:
    static constexpr float BAR_WIDTH = 400.0f;
    void ShowLoading();
    void HideLoading();
    bool InView() const;

    engine::Ref<engine::CanvasGroup> Loading;
    engine::Ref<engine::RectTransform> LoadingBar;
    float value = 0;
};

} // namespace solitaire
