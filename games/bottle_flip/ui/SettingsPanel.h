#pragma once
// The main menu's fold-out settings panel: its background widens from 45 to
// `panelWidth` and the sound button grows in; presses during a fold or an
// unfold are ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/lib/TweenHandle.h"

namespace engine {
class RectTransform;
}

namespace bottle_flip {

class SettingsPanel : public engine::Behaviour {
public:
    static constexpr float FOLDED_WIDTH = 45.0f;

    engine::Ref<engine::RectTransform> settingsBg;
    engine::Ref<engine::Transform> soundButtonTransform;
    engine::Ref<engine::Transform> vibroButtonTransform;
    float timeToShowPanel = 0.14f;
    float panelWidth = 282.0f;

    bool IsShow() const { return isShow; }
    bool IsTweening() const { return isTweening; }

    void Start() override;
    void Update() override {}

    void ChangeSate();
    void Show();
    void Hide();
    void ForceHide();

private:
    engine::Routine ShowButtons();
    engine::Routine Fold();
    void SetBackgroundWidth(float width);
    float BackgroundHeight() const;
    void ScaleButtons(float scale);
    void KillTweens();

    bool isShow = false;
    bool isTweening = false;
    engine::TweenHandle backgroundTween;
    engine::TweenHandle buttonTween;
};

} // namespace bottle_flip
