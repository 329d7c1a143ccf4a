#pragma once
// The settings panel: the sound switch, draw one or three, and the three
// choosers; it returns to the screen it was opened from.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace solitaire {

class ChooserController;

class MainSettingController : public engine::Behaviour {
public:
    static engine::Ref<MainSettingController> Instance;
    static constexpr float HIDDEN_X = 5000.0f;

    void Awake() override;
    void ShowMainSetting(bool isplaygame);
    void HideMainSetting();
    bool InView() const;
    void CheckSound();
    void CheckUiModeKlondike();
    void OnSoundClick();
    void ChangeDrawModeKlondike(int mode);
    void OnCardPackClick();
    void OnCardFaceClick();
    void OnBackGroundClick();
    void OnBackClick();

    engine::Ref<engine::CanvasGroup> MainSetting;
    engine::Ref<engine::Image> SoundBtn, OneDrawKlon, ThreeDrawKlon;
    engine::Ref<ChooserController> cardPack, cardFace, backGround;
    bool IsPlayGame = false;

private:
    void OpenChooser(ChooserController* chooser, int sounds);
};

} // namespace solitaire
