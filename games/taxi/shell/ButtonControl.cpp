/*
 * Draws one car button and handles its presses from the same set of state flags. RepresentButton
 * turns the flags into sprites, colours and icons, while OnButtonPressed turns them into a request
 * to the panel in SGC; neither changes a flag itself. The press and selection effects treat
 * savedScale as the resting size, which OnEnable records and OnDisable puts back.
 */
#include "games/taxi/shell/ButtonControl.h"

#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/SelectedCarPanelControl.h"
#include "games/taxi/shell/SubGarageControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/lib/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace taxi {

namespace {
void Click() {
    if (AudioManager::Instance)
        AudioManager::Instance->playSFX("Button", 0.5f);
}
} // namespace

void ButtonControl::Awake() {
    // Bound once: re-enabling adds no second press.
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener holds a Ref, so a press arriving after this component is destroyed is
        // ignored.
        engine::Ref<ButtonControl> self = this;
        button->onClick.AddPersistentListener([self] {
            if (self)
                self->OnButtonPressed();
        });
    }
}

void ButtonControl::OnEnable() {
    // Only x is kept and later written to all three axes, so the button has to be scaled
    // uniformly.
    savedScale = transform()->localScale().x;
}

void ButtonControl::OnDisable() {
    // Undoes a press cut short by disabling. Otherwise a button of scale 1 held at 0.95 would save
    // 0.95 at the next OnEnable and shrink to 0.9025 on the next press.
    transform()->SetLocalScale({savedScale, savedScale, savedScale});
}

void ButtonControl::OnPointerDown(engine::PointerEventData&) {
    const float s = savedScale * 0.95f;
    transform()->SetLocalScale({s, s, s});
}

void ButtonControl::OnPointerUp(engine::PointerEventData&) {
    transform()->SetLocalScale({savedScale, savedScale, savedScale});
}

engine::Image* ButtonControl::Background() const {
    return GetComponent<engine::Image>();
}

// The order of the tests decides: selected wins over unlocked, and isInstaButton over
// isVideoButton. A selected button only clicks, and a locked one with neither flag does nothing.
// The second argument of UnlockCar is true only on the isInstaButton path.
void ButtonControl::OnButtonPressed() {
    SubGarageControl* panel = SGC.get();
    if (isSelected) {
        Click();
    } else if (isUnlocked) {
        Click();
        if (panel)
            panel->UnlockCar(CarId, false);
    } else if (isInstaButton) {
        if (panel)
            panel->UnlockCar(CarId, true);
    } else if (isVideoButton) {
        if (panel)
            panel->UnlockCar(CarId, false);
    }
}

// Starts an endless up-and-down move, 1.5 s each way: from y 0 with height 10 it runs between 0
// and 10. RepresentButton may run many times, so animationSet lets only the first call through; a
// second tween would start from wherever the picture had got to.
void ButtonControl::Bob(engine::RectTransform* picture, float height) {
    if (!picture || animationSet)
        return;
    animationSet = true;
    engine::Tween::AnchorPosY(picture, picture->anchoredPosition().y + height, 1.5f)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void ButtonControl::RepresentButton() {
    engine::Image* background = Background();
    auto look = [&](bool selected) {
        if (background) {
            background->SetSprite(selected ? selectedBG : UnSelectedBG);
            background->SetColor(selected ? selectedColor : UnselectedColor);
        }
    };
    // Handled before isUnlocked is looked at, so such a button never gets the locked look below.
    if (isLegendaryButton) {
        Bob(LegendaryCarSprite.get(), 5.0f);
        look(isSelected);
        if (isSelected && SCPC)
            SCPC->showTheSelectedCar(CarSprite, CarShadowSprite, true, CarId);
        return;
    }
    // The locked look paints the car sprite black, leaving a silhouette, and does not touch the
    // background. With neither isInstaButton nor isVideoButton set, the plate and icons stay as
    // they were.
    if (!isUnlocked) {
        if (engine::Image* car = Car.get()) {
            car->SetSprite(CarSprite);
            car->SetColor(engine::Color::black());
        }
        if (engine::Image* shadow = CarShadow.get())
            shadow->SetSprite(CarSprite);
        if (isInstaButton) {
            if (InstaIcon)
                InstaIcon->gameObject()->SetActive(true);
            if (VideoAndInstaDisplay) {
                VideoAndInstaDisplay->gameObject()->SetActive(true);
                // Only the image component is turned off here; its object stays active.
                VideoAndInstaDisplay->SetEnabled(false);
            }
            if (VideoIcon)
                VideoIcon->gameObject()->SetActive(false);
            if (remainingVideoNumberText)
                remainingVideoNumberText->gameObject()->SetActive(false);
        } else if (isVideoButton) {
            if (InstaIcon)
                InstaIcon->gameObject()->SetActive(false);
            if (VideoAndInstaDisplay) {
                VideoAndInstaDisplay->gameObject()->SetActive(true);
                VideoAndInstaDisplay->SetEnabled(true);
                VideoAndInstaDisplay->SetColor(RewardedVideoButtonColor);
            }
            if (VideoIcon)
                VideoIcon->gameObject()->SetActive(true);
            if (engine::Text* count = remainingVideoNumberText.get()) {
                count->gameObject()->SetActive(true);
                count->SetText("X" + std::to_string(NumberOfVideoRemained));
            }
        }
        return;
    }
    // Has to come before the background is coloured, or a running unlock sequence would go on
    // writing its own colours over it.
    engine::Tween::Kill(UNLOCK_ANIMATION);
    look(isSelected);
    if (isSelected && SCPC)
        SCPC->showTheSelectedCar(CarSprite, CarShadowSprite, false, CarId);
    if (engine::Image* car = Car.get()) {
        car->SetSprite(CarSprite);
        car->SetColor(engine::Color::white());
        // The cast is unchecked and relies on the picture's transform being a RectTransform.
        Bob(static_cast<engine::RectTransform*>(car->transform()), 10.0f);
    }
    if (VideoAndInstaDisplay)
        VideoAndInstaDisplay->gameObject()->SetActive(false);
}

void ButtonControl::PlaySlectionAnimation() {
    if (AudioManager::Instance)
        AudioManager::Instance->playSFX("CarSelection", 0.5f);
    // The jump to 1.05 times the resting size is immediate; the tween below eases it back in 0.2
    // s.
    const float up = savedScale * 1.05f;
    transform()->SetLocalScale({up, up, up});
    if (engine::Image* background = Background()) {
        background->SetColor(SelectionAnimationColor);
        engine::Tween::ColorTo(background, UnselectedColor, 0.2f);
    }
    engine::Tween::Scale(transform(), savedScale, 0.2f);
}

void ButtonControl::PlayUnlockAnimation() {
    if (AudioManager::Instance)
        AudioManager::Instance->playSFX("CarUnlock", 0.5f);
    engine::Image* background = Background();
    if (!background)
        return;
    // One round takes 0.4 s and four take 1.6 s, ending on selectedColor. The id is what lets
    // RepresentButton stop the sequence early.
    engine::Tween::Sequence()
        .Append(engine::Tween::ColorTo(background, SelectionAnimationColor, 0.2f))
        .Append(engine::Tween::ColorTo(background, selectedColor, 0.2f))
        .SetLoops(4, engine::LoopType::Restart)
        .SetId(UNLOCK_ANIMATION);
}

} // namespace taxi
