/*
 * Keeps a button's pictures, colours and state flags as public fields to be filled in from
 * outside; the class itself writes only savedScale and animationSet. Nothing watches the flags, so
 * RepresentButton must be called after changing one for the button to show it.
 */
#pragma once
// One car button of a garage panel: its car picture, the plate with the
// social icon or the video count, and its state (locked, unlocked, selected).
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

namespace taxi {

class SelectedCarPanelControl;
class SubGarageControl;

class ButtonControl : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // One id for the whole class, not one per button, so a kill by this id is not limited to the
    // button that asks for it.
    static inline const std::string UNLOCK_ANIMATION = "playLockAnimationSeq";

    int CarId = 0;
    std::shared_ptr<engine::Sprite> selectedBG, UnSelectedBG;
    engine::Ref<engine::Image> Car, CarShadow;
    std::shared_ptr<engine::Sprite> CarSprite, CarShadowSprite;
    engine::Color selectedColor = engine::Color::white();
    engine::Color UnselectedColor = engine::Color::white();
    engine::Color SelectionAnimationColor = engine::Color::white();
    engine::Ref<engine::Image> VideoAndInstaDisplay;
    engine::Ref<engine::Image> InstaIcon, VideoIcon;
    // Shown as "X" and the number, so 3 reads "X3"; the button never counts it down itself.
    int NumberOfVideoRemained = 0;
    engine::Ref<engine::Text> remainingVideoNumberText;
    engine::Color InstaButtonColor = engine::Color::white();
    engine::Color RewardedVideoButtonColor = engine::Color::white();
    // Matters only while the car is locked, and wins over isVideoButton if both are set.
    bool isInstaButton = false;
    bool isVideoButton = false;
    bool isUnlocked = false;
    bool isSelected = false;
    bool hasLight = false;
    // The resting scale, taken from x in OnEnable; the 1 here only stands until then.
    float savedScale = 1.0f;
    // May be null: a press then asks for no unlock, though a selected or unlocked button still
    // clicks.
    engine::Ref<SubGarageControl> SGC;
    // Set by the first Bob and not cleared by this class; the legendary and the ordinary picture
    // share it.
    bool animationSet = false;
    engine::Ref<SelectedCarPanelControl> SCPC;
    engine::Ref<engine::RectTransform> LegendaryCarSprite;
    bool isLegendaryButton = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void OnButtonPressed();
    void RepresentButton();
    void PlaySlectionAnimation();
    void PlayUnlockAnimation();
    // The button's background image (on its own object).
    engine::Image* Background() const;

private:
    void Bob(engine::RectTransform* picture, float height);
};

} // namespace taxi
