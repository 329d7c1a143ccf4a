/*
 * Moves the garage between its car panels and keeps the buttons, banner and page dots in step with
 * the one selected. DragControl picks a panel when a drag ends by setting SelectedSubPanelNumber;
 * Update then glides the scroll there and calls ButtonAtivity, which compares that number with the
 * previous one. The file also locks the garage during a random unlock, counts down the videos that
 * unlock a car and shows the cash reward. Nothing glides until GotoDirectCurrentSeletedPanel has
 * placed the scroll for the first time.
 */
#include "games/taxi/shell/GarageControl.h"

#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/ButtonControl.h"
#include "games/taxi/shell/DeviceSupport.h"
#include "games/taxi/shell/GarageButtons.h"
#include "games/taxi/shell/GarageCars.h"
#include "games/taxi/shell/HomePanelControl.h"
#include "games/taxi/shell/SelectedCarPanelControl.h"
#include "games/taxi/shell/SubGarageControl.h"

#include "engine/core/Mathf.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lib/Easing.h"
#include "engine/lib/RichTextMesh.h"
#include "engine/lib/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace taxi {

using engine::PlayerPrefs;

engine::Ref<GarageControl> GarageControl::Instance;

SubGarageControl* GarageControl::Panel(int index) const {
    // Any index is allowed, even one outside the list; callers rely on null for it, as they do for
    // an empty slot.
    if (index < 0 || index >= PanelCount() || !SubPanels[index])
        return nullptr;
    return SubPanels[index]->GetComponent<SubGarageControl>();
}

float GarageControl::SnapPosition(int panel) const {
    const int n = PanelCount();
    // A single panel has nowhere to scroll, and n - 1 would make the division below one by zero.
    if (n < 2)
        return 0.0f;
    // Five panels stand 0.25 apart, so panel 3 snaps to 0.75. The upper limit stops rounding from
    // pushing the last one past 1.
    return std::min(static_cast<float>(panel) * (1.0f / static_cast<float>(n - 1)), 1.0f);
}

RandomUnlockButtonControl* GarageControl::RandomControl() const {
    return RandomUnLockButton ? RandomUnLockButton->GetComponent<RandomUnlockButtonControl>() : nullptr;
}

RewardedVideoButtonControl* GarageControl::VideoControl() const {
    return CashRewardedButton ? CashRewardedButton->GetComponent<RewardedVideoButtonControl>() : nullptr;
}

void GarageControl::Awake() {
    Instance = this;
    for (int i = 0; i < PanelCount(); ++i)
        if (SubGarageControl* panel = Panel(i)) {
            // The links are set before the panel presents its buttons, so that code called from
            // there finds them in place.
            panel->Garage = this;
            panel->SCPC = SCPC;
            panel->RepresentButtonForFirstTime();
        }
}

void GarageControl::OnDestroy() {
    // Clears Instance just when it still points here, so a garage that has since replaced this one
    // is kept.
    if (Instance.get() == this)
        Instance = nullptr;
}

void GarageControl::OnEnable() {
    // Shrinks from the 1.25 that OnDisable leaves to 1.1, which gives the opening its zoom.
    engine::Tween::Scale(transform(), 1.1f, 0.25f);
    if (!longDeviceSet && DeviceSupport::Instance && DeviceSupport::Instance->longDevice) {
        // The moves below are relative, so they must happen once; a second pass would lower the
        // panels by another 50. The flag stays clear until a long device is reported.
        longDeviceSet = true;
        if (SR)
            SR->transform()->SetLocalScale({0.83f, 0.83f, 0.83f});
        auto down = [](engine::Transform* t) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(t))
                rect->SetAnchoredPosition(rect->anchoredPosition() - engine::Vector2{0.0f, 50.0f});
        };
        if (SCPC)
            down(SCPC->transform());
        if (UnlockTypePanel)
            down(UnlockTypePanel->transform());
        if (TopPanel)
            down(TopPanel.get());
        auto shift = [](engine::Button* button, float dx) {
            if (auto* rect = button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr)
                rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{dx, 0.0f});
        };
        // The buttons are resized through InitialScale because their own tweens would overwrite a
        // scale set on the transform.
        if (RandomUnlockButtonControl* control = RandomControl())
            control->InitialScale = 0.75f;
        shift(RandomUnLockButton.get(), 25.0f);
        if (RewardedVideoButtonControl* control = VideoControl())
            control->InitialScale = 0.75f;
        shift(CashRewardedButton.get(), -25.0f);
    }
    // Only the first opening jumps to the selected car's panel; later ones keep the panel last
    // shown.
    if (!FirstMoveDone) {
        FirstMoveDone = true;
        GotoDirectCurrentSeletedPanel(GetSelectedCarPanelIndex());
    }
}

void GarageControl::OnDisable() {
    transform()->SetLocalScale({1.25f, 1.25f, 1.25f});
}

void GarageControl::Update() {
    // A drag has priority over the snap, and before the first placement there is no valid target.
    if (dragging || !startComplete || !SR)
        return;
    const float target = SnapPosition(SelectedSubPanelNumber);
    // Covers a share of the remaining distance per frame, so the glide slows as it nears the
    // target. At 60 frames a second the share is about a sixth: from 0.5 towards 0.75 the first
    // step reaches about 0.54.
    const float position =
        engine::Mathf::Lerp(SR->horizontalNormalizedPosition(), target, engine::Time::deltaTime() * 10.0f);
    SR->SetHorizontalNormalizedPosition(position);
    savedHorizontalValue = position;
    // Called every frame, so a newly chosen panel or a normal panel with no locked cars left shows
    // up without a separate signal.
    ButtonAtivity();
}

void GarageControl::OnBackButtonPressed() {
    if (AudioManager::Instance)
        AudioManager::Instance->playSFX("Button", 0.5f);
    if (HomePanelControl::Instance)
        HomePanelControl::Instance->CheckForButtonState();
    gameObject()->SetActive(false);
}

void GarageControl::represetAllTheButtons() {
    for (int i = 0; i < PanelCount(); ++i)
        if (SubGarageControl* panel = Panel(i))
            panel->RepresentAllButtons();
}

void GarageControl::unlockRandomColor() {
    SubGarageControl* panel = Panel(SelectedSubPanelNumber);
    // Random unlocks exist for normal panels alone; returning here, before any lock is taken,
    // leaves the garage usable.
    if (!panel || !panel->Normal)
        return;
    if (SR)
        SR->horizontal = false;
    // Read by DragControl when a drag ends, in addition to the scroll's own horizontal switch.
    disableScrolling = true;
    if (RandomUnlockButtonControl* control = RandomControl())
        control->stopClickActivity = true;
    if (RewardedVideoButtonControl* control = VideoControl())
        control->stopClickActivity = true;
    if (BackButton)
        BackButton->SetInteractable(false);
    // Called after all the locks are taken, so an unlock that ends at once through
    // EndOfCharacterUlock still has them released.
    panel->UnlockRandomCar();
}

// Releases each lock that unlockRandomColor takes. Without this call the scroll, both buttons and
// the back button stay blocked, and a lock added there needs its release here.
void GarageControl::EndOfCharacterUlock() {
    if (SR)
        SR->horizontal = true;
    disableScrolling = false;
    if (RandomUnlockButtonControl* control = RandomControl())
        control->stopClickActivity = false;
    if (RewardedVideoButtonControl* control = VideoControl())
        control->stopClickActivity = false;
    if (BackButton)
        BackButton->SetInteractable(true);
}

int GarageControl::GetCurrentSubPanelNumber(bool smallSwipe, int direction) const {
    const int n = PanelCount();
    if (n < 2)
        return 0;
    if (smallSwipe) {
        // A quick swipe moves one panel from the selected one and stops at the ends: with five
        // panels, going right from panel 4 stays on 4.
        const int k = SelectedSubPanelNumber + direction;
        if (k >= n - 1)
            return n - 1;
        if (k <= 0)
            return 0;
        return k;
    }
    const float step = 1.0f / static_cast<float>(n - 1);
    float pos = SR ? SR->horizontalNormalizedPosition() : savedHorizontalValue;
    // A scroll pulled past its left edge can report less than 0. Unclamped, that would match no
    // range below and end up on the last panel.
    pos = std::clamp(pos, 0.0f, 1.0f);
    for (int i = 0; i <= n - 2; ++i) {
        const float centre = static_cast<float>(i) * step;
        // Each panel owns half a step on either side of its centre. With five panels, 0.4 lies in
        // 0.375 to 0.625 and picks panel 2.
        if (pos >= std::max(centre - step / 2.0f, 0.0f) && pos < centre + step / 2.0f)
            return i;
    }
    // The loop leaves out the last panel, so positions from its lower border upwards, such as 0.9
    // with five panels, arrive here.
    return n - 1;
}

int GarageControl::GetSelectedCarPanelIndex() const {
    const int id = PlayerPrefs::GetInt("CarId");
    const std::string kind = PlayerPrefs::GetString("CarType");
    auto holds = [this, id](int index) {
        const SubGarageControl* panel = Panel(index);
        // IndexMin belongs to the panel and IndexMax does not: a range of 9 to 18 holds ids 9 to
        // 17.
        return panel && id >= panel->IndexMin && id < panel->IndexMax;
    };
    if (kind == GarageCars::NORMAL_KIND) {
        // The panel order is fixed in this method: 0 to 2 are normal, 3 is video and the last is
        // legendary. Reordering SubPanels means changing it too.
        for (int p = 0; p < 3; ++p)
            if (holds(p))
                return p;
        return 0;
    }
    if (kind == GarageCars::VIDEO_KIND)
        return holds(3) ? 3 : 0;
    if (kind == GarageCars::LEGENDARY_KIND)
        return std::max(PanelCount() - 1, 0);
    return 0;
}

void GarageControl::GotoDirectCurrentSeletedPanel(int selectedPanelNo) {
    SelectedSubPanelNumber = selectedPanelNo;
    const float position = SnapPosition(selectedPanelNo);
    if (SR)
        SR->SetHorizontalNormalizedPosition(position);
    savedHorizontalValue = position;
    // From here on Update may glide and DragControl may choose panels.
    startComplete = true;
    if (selectedPanelNo == PanelCount() - 1)
        represetAllTheButtons();
    ButtonAtivity();
}

void GarageControl::ChangeBanner(const engine::Color& colour, const std::string& text) {
    if (engine::Image* banner = UnlockTypePanel.get()) {
        // The banner fades out and in within 0.25 seconds, the same time its colour takes to
        // change.
        engine::Tween::Sequence()
            .Append(engine::Tween::Fade(banner, 0.0f, 0.125f))
            .Append(engine::Tween::Fade(banner, 1.0f, 0.125f));
        // The colour's own tween leaves the alpha to the fade.
        engine::Ref<engine::Image> ref = banner;
        const engine::Color from = banner->color();
        // The getter and the setter are separate closures that outlive this call, so they share
        // the progress through the heap.
        auto progress = std::make_shared<float>(0.0f);
        engine::Tween::To([progress] { return *progress; },
                          [ref, from, colour, progress](float t) {
                              *progress = t;
                              if (!ref)
                                  return;
                              ref->SetColor(engine::Color(from.r + (colour.r - from.r) * t,
                                                          from.g + (colour.g - from.g) * t,
                                                          from.b + (colour.b - from.b) * t, ref->color().a));
                          },
                          1.0f, 0.25f)
            .SetTarget(banner);
    }
    if (engine::Text* label = UnlockTypeText.get()) {
        engine::Ref<engine::Text> ref = label;
        engine::Tween::Fade(label, 0.0f, 0.125f).OnComplete([ref, text] {
            if (!ref)
                return;
            // The text is swapped at 0.125 seconds, when the old one is fully transparent, so the
            // change itself is not seen.
            ref->SetText(text);
            engine::Tween::Fade(ref.get(), 1.0f, 0.125f);
        });
    }
}

void GarageControl::ButtonAtivity() {
    if (engine::GameObject* dots = ScrollIndicators.get()) {
        engine::Transform* t = dots->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* dot = t->GetChild(i)->gameObject()->GetComponent<engine::Image>())
                dot->SetColor(i == SelectedSubPanelNumber ? scrollOnColor : scrollOffColor);
    }
    SubGarageControl* current = Panel(SelectedSubPanelNumber);
    // An index outside the list gives null here, which counts as a change of kind and so triggers
    // the banner.
    SubGarageControl* previous = Panel(previousSubPanelNumber);
    // Repeating this every frame does no harm, since a button that is inactive or already
    // shrinking ignores the call.
    auto hideControls = [this] {
        if (RandomUnlockButtonControl* control = RandomControl())
            control->DisableTheButton();
        if (RewardedVideoButtonControl* control = VideoControl())
            control->DisableTheButton();
    };
    if (current && current->Normal) {
        // Checked on every call, not just on arrival, so the buttons go away as soon as the
        // panel's last locked car is won.
        if (!current->LockedCar.empty()) {
            if (RandomUnLockButton)
                RandomUnLockButton->gameObject()->SetActive(true);
            if (CashRewardedButton)
                CashRewardedButton->gameObject()->SetActive(true);
        } else {
            hideControls();
        }
        // Moving between two normal panels leaves the banner alone; it changes when the kind of
        // panel does.
        if (!(previous && previous->Normal))
            ChangeBanner(NormalUnlockColor, NORMAL_TEXT);
    } else if (current && current->Video) {
        if (!(previous && previous->Video)) {
            hideControls();
            ChangeBanner(VideoUnlockColor, VIDEO_TEXT);
        }
    } else if (current && current->Legendary) {
        if (!(previous && previous->Legendary)) {
            hideControls();
            ChangeBanner(legendarUnlockColor, LEGENDARY_TEXT);
        }
    }
    // Must stay last, because the comparisons above need the panel of the previous call.
    previousSubPanelNumber = SelectedSubPanelNumber;
}

void GarageControl::OnReceivedCarReward(int CarId) {
    const std::string remainedKey = "VideoRemained" + std::to_string(CarId);
    const int remained = PlayerPrefs::GetInt(remainedKey);
    // The count goes down by one per video, and the saturating add keeps it from wrapping at the
    // lowest integer.
    PlayerPrefs::SetInt(remainedKey, engine::SaturatingAdd(remained, -1));
    // Compares the count from before the subtraction. A car at 3 drops to 2 and just has its
    // buttons refreshed; one at exactly 1 is unlocked.
    if (remained != 1) {
        represetAllTheButtons();
        return;
    }
    // For car 4 this sets "VideoCar4" to 1. The car also becomes the selected one straight away.
    PlayerPrefs::SetInt(GarageCars::VIDEO_KIND + std::to_string(CarId), 1);
    PlayerPrefs::SetString("CarType", GarageCars::VIDEO_KIND);
    PlayerPrefs::SetInt("CarId", CarId);
    // Refreshed after the values are stored, so the buttons can show the new state before the
    // unlock animation plays.
    represetAllTheButtons();
    for (int i = 0; i < PanelCount(); ++i)
        if (SubGarageControl* panel = Panel(i); panel && panel->Video)
            if (ButtonControl* button = panel->ButtonOf(CarId))
                button->PlayUnlockAnimation();
}

// Only displays the reward; the stored cash is not changed here.
void GarageControl::GiveDollar(int amount) {
    if (AudioManager::Instance)
        AudioManager::Instance->playSFX("RewardedButton", 0.5f);
    // The effects start at the video button, or at the garage itself when there is no such button.
    const engine::Vector3 at =
        CashRewardedButton ? CashRewardedButton->transform()->position() : transform()->position();
    if (MoneyParticle) {
        engine::GameObject* burst = engine::Instantiate(MoneyParticle.get(), at, engine::Quaternion::identity());
        if (auto* particles = burst ? burst->GetComponent<engine::ParticleSystem>() : nullptr)
            particles->sortingOrder = 21;
    }
    if (MoneyText) {
        engine::GameObject* label = engine::Instantiate(MoneyText.get(), at, engine::Quaternion::identity());
        if (!label)
            return;
        auto* text = label->GetComponent<engine::RichTextMesh>();
        if (text) {
            text->text = "+$" + std::to_string(amount);
            // Made transparent first, because the fade starts from whatever alpha the text has.
            text->color.a = 0.0f;
            engine::Ref<engine::RichTextMesh> ref = text;
            auto fade = [ref](float alpha, float duration) {
                return engine::Tween::To([ref] { return ref ? ref->color.a : 0.0f; },
                                         [ref](float a) {
                                             if (ref)
                                                 ref->color.a = a;
                                         },
                                         alpha, duration)
                    .SetTarget(ref.get());
            };
            engine::Ref<engine::GameObject> object = label;
            // The label appears over 0.5 seconds, stays for 0.5 and fades over 0.25, then the copy
            // is destroyed after 1.25 seconds in all.
            engine::Tween::Sequence()
                .Append(fade(1.0f, 0.5f))
                .AppendInterval(0.5f)
                .Append(fade(0.0f, 0.25f))
                .AppendCallback([object] {
                    if (object)
                        engine::Destroy(object.get());
                });
        }
        // The rise ends after 0.5 seconds, together with the fade-in and well before the copy is
        // destroyed.
        engine::Tween::Move(label->transform(), at + engine::Vector3{0.0f, 1.25f, 0.0f}, 0.5f)
            .SetEase(engine::Ease::OutBack);
    }
}

void DragControl::Update() {
    // Measures the length of the drag in frame time, which OnEndDrag uses to tell a flick from a
    // slow drag.
    if (GaC && GaC->dragging)
        dragTimer += engine::Time::deltaTime();
}

void DragControl::OnDrag(engine::PointerEventData&) {
    if (GaC)
        GaC->dragging = true;
}

void DragControl::OnEndDrag(engine::PointerEventData& eventData) {
    GarageControl* garage = GaC.get();
    if (garage && garage->startComplete && !garage->disableScrolling) {
        garage->dragging = false;
        // Positive when the pointer moved left: pressed at 600 and released at 400 gives 200,
        // which selects the next panel.
        const float dx = eventData.pressPosition.x - eventData.position.x;
        // A flick moves one panel however short the distance, while a longer drag settles on the
        // panel nearest to the scroll position.
        if (dragTimer <= FLICK_TIME)
            garage->SelectedSubPanelNumber = garage->GetCurrentSubPanelNumber(true, dx > 0.0f ? 1 : -1);
        else
            garage->SelectedSubPanelNumber = garage->GetCurrentSubPanelNumber(false, 0);
    }
    // Reset even when the drag was ignored, so its time does not count towards the next one.
    dragTimer = 0.0f;
}

} // namespace taxi
