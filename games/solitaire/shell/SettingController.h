#pragma once
// The compact settings panel: sound, draw mode and the card-back chooser.
// Nothing opens it; it is built with the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace solitaire {

class ChooserController;

class SettingController : public engine::Behaviour {
public:
    void Start() override { CheckSound(); }
    void ShowSetting(bool isPlayGame);
    void HideSetting();
    void CheckSound();
    void CheckCardBack();
    void OnSoundClick();
    void OnSettingSound();
    // Stores and shows the draw mode, as the main panel does.
    void SettingMode(bool isOneMode);
    void OnCardPacksClick();
    void OnBackClick();

    engine::Ref<engine::CanvasGroup> Setting;
    engine::Ref<engine::Image> SoundBtn, OneDraw, ThreeDraw, CardBackImg;
    engine::Ref<ChooserController> cardPack;
    bool IsPlayGame = false;
};

} // namespace solitaire
