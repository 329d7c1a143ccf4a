/*
 * Declares the garage screen's shared state and operations, with a separate drag listener that
 * reaches the screen through its own reference. Panels are addressed by integer index throughout:
 * the current and previous selection are stored as indexes, and the lookup and snap-position
 * helpers take one. The banner, unlock controls and selected-car display hang off the same object
 * as references, so panel changes and unlocks work on one set of fields.
 */
#pragma once
// The garage screen: a horizontal strip of car panels snapping to one panel
// at a time, a dot per panel, the banner naming how the panel's cars are
// unlocked, the random-unlock and cash-video controls, the selected car and
// the back control. DragControl, on the strip, reports drags and flicks.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

namespace taxi {

class RandomUnlockButtonControl;
class RewardedVideoButtonControl;
class SelectedCarPanelControl;
class SubGarageControl;

class GarageControl : public engine::Behaviour {
public:
    // Unlike the inline strings below, this static needs its definition in exactly one source
    // file.
    static engine::Ref<GarageControl> Instance;
    static inline const std::string NORMAL_TEXT = "UNLOCK FOR CASH";
    static inline const std::string VIDEO_TEXT = "WATCH VIDEOS";
    static inline const std::string LEGENDARY_TEXT = "ELITE CARS";

    engine::Ref<engine::ScrollRect> SR;
    std::vector<engine::Ref<engine::Image>> SubPanels;
    bool dragging = false;
    int SelectedSubPanelNumber = 0;
    int previousSubPanelNumber = 0;
    engine::Ref<engine::GameObject> ScrollIndicators;
    engine::Color scrollOnColor = engine::Color::white();
    engine::Color scrollOffColor = engine::Color::gray();
    engine::Ref<engine::Image> UnlockTypePanel;
    engine::Ref<engine::Text> UnlockTypeText;
    engine::Color NormalUnlockColor, VideoUnlockColor, legendarUnlockColor;
    engine::Ref<engine::Button> RandomUnLockButton;
    engine::Ref<engine::Button> CashRewardedButton;
    engine::Ref<SelectedCarPanelControl> SCPC;
    bool startComplete = false;
    float savedHorizontalValue = 0.0f;
    bool longDeviceSet = false;
    engine::Ref<engine::RectTransform> TopPanel;
    engine::Ref<engine::GameObject> MoneyParticle;
    engine::Ref<engine::GameObject> MoneyText;
    bool disableScrolling = false;
    bool FirstMoveDone = false;
    engine::Ref<engine::Button> BackButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnBackButtonPressed();
    void represetAllTheButtons();
    void unlockRandomColor();
    void EndOfCharacterUlock();
    // Being const, this returns a panel number but cannot store it in SelectedSubPanelNumber; the
    // caller has to do that.
    int GetCurrentSubPanelNumber(bool smallSwipe, int direction) const;
    int GetSelectedCarPanelIndex() const;
    void GotoDirectCurrentSeletedPanel(int selectedPanelNo);
    void OnReceivedCarReward(int CarId);
    void GiveDollar(int amount);
    void ButtonAtivity();

    SubGarageControl* Panel(int index) const;
    // The cast keeps comparisons with the int panel indexes signed. Valid indexes run from 0 to
    // PanelCount() - 1, so an empty strip has none.
    int PanelCount() const { return static_cast<int>(SubPanels.size()); }
    float SnapPosition(int panel) const;

private:
    // Colour and text travel together, so one call changes both halves of the banner.
    void ChangeBanner(const engine::Color& colour, const std::string& text);
    RandomUnlockButtonControl* RandomControl() const;
    RewardedVideoButtonControl* VideoControl() const;
};

// Both handler interfaces are needed: one brings the moves during a drag, the other its end.
class DragControl : public engine::Behaviour, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    static constexpr float FLICK_TIME = 0.3f;

    // This reference starts empty and must be set before the garage can be reached through it.
    engine::Ref<GarageControl> GaC;
    float dragTimer = 0.0f;

    void Update() override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

} // namespace taxi
