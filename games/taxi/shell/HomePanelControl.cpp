/*
 * Slides the side controls in and out, pulses the tap hint and switches the badge. EnableHomePanel
 * and DiableHomePanel are opposites that may interrupt each other, so each first kills the named
 * animations the other could collide with. Entering also cancels the delayed hide and restores the
 * alpha that leaving faded away. Both walk the two columns in pairs and stagger them by the same
 * delays.
 */
#include "games/taxi/shell/HomePanelControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Transform.h"
#include "engine/lib/Tween.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace taxi {

using engine::Tween;

engine::Ref<HomePanelControl> HomePanelControl::Instance;

namespace {

constexpr float SIDE_X = 160.0f;

// Gives null for a missing control, which lets callers test the control and its rectangle in one
// step.
engine::RectTransform* Rect(engine::Image* image) {
    return image ? static_cast<engine::RectTransform*>(image->transform()) : nullptr;
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) {
        engine::Color c = graphic->color();
        c.a = alpha;
        graphic->SetColor(c);
    }
}

// Images under child `index` of `control`.
std::vector<engine::Image*> ImagesUnder(engine::Image* control, int index) {
    std::vector<engine::Image*> images;
    // A control with too few children yields an empty list, so the loops over the result simply do
    // nothing.
    if (!control || control->transform()->childCount() <= index)
        return images;
    engine::Transform* holder = control->transform()->GetChild(index);
    for (int i = 0; i < holder->childCount(); ++i)
        if (auto* image = holder->GetChild(i)->gameObject()->GetComponent<engine::Image>())
            images.push_back(image);
    return images;
}

// Returns the base Graphic type so that SetAlpha and Fade can treat this child like the images.
engine::Graphic* TextOfChild0(engine::Image* control) {
    if (!control || control->transform()->childCount() == 0)
        return nullptr;
    return control->transform()->GetChild(0)->gameObject()->GetComponent<engine::Graphic>();
}

void Fade(engine::Graphic* graphic, float delay) {
    if (graphic)
        Tween::Fade(graphic, 0.0f, 0.5f).SetDelay(delay);
}

} // namespace

void HomePanelControl::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
}

void HomePanelControl::EnableHomePanel() {
    // The overlay is kept across loads: a leaving still under way from the
    // last run start stops, and what it faded out comes back.
    CancelInvoke("HideOverlay");
    // The pulse loops forever and ends only by being killed; without this, a second call would
    // stack another pulse on the same hint.
    Tween::Kill(TAP_TEXT_ANIMATION);
    Tween::Kill(BUTTON_APPEAR_ANIMATION);
    if (taptext)
        Tween::Kill(taptext->gameObject());
    gameObject()->SetActive(true);
    // Rows are handled in pairs, so entries of the longer column beyond the shorter one's length
    // are left alone.
    const std::size_t count = std::min(LeftSideButtons.size(), RightSideButtons.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Image* left = LeftSideButtons[i].get();
        engine::Image* right = RightSideButtons[i].get();
        // The leaving tweens carry no id, so they are stopped object by object. This has to come
        // before the alpha is restored, or a fade still running would lower it again.
        for (engine::Image* control : {left, right})
            if (control)
                for (engine::Graphic* graphic : control->gameObject()->GetComponentsInChildren<engine::Graphic>(true))
                    Tween::Kill(graphic->gameObject());
        SetAlpha(left, 1.0f);
        SetAlpha(right, 1.0f);
        for (engine::Image* image : ImagesUnder(left, 0))
            SetAlpha(image, 1.0f);
        SetAlpha(TextOfChild0(right), 1.0f);
        // On the right side child 0 holds the text and child 1 the images, while on the left child
        // 0 holds the images.
        for (engine::Image* image : ImagesUnder(right, 1))
            SetAlpha(image, 1.0f);
    }

    if (engine::Image* hint = taptext.get()) {
        engine::SequenceHandle pulse = Tween::Sequence();
        pulse.Append(Tween::Fade(hint, 1.0f, 1.0f)).Append(Tween::Fade(hint, 0.5f, 1.0f));
        pulse.SetLoops(-1, engine::LoopType::Yoyo).SetId(TAP_TEXT_ANIMATION).SetTarget(hint);
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Rows start 0.1 s apart, with the right control 0.05 s after the left: in row 2 the left
        // starts at 0.2 s and the right at 0.25 s.
        const float delay = 0.1f * static_cast<float>(i);
        if (engine::RectTransform* left = Rect(LeftSideButtons[i].get()))
            Tween::AnchorPosX(left, SIDE_X, 0.25f)
                .SetDelay(delay)
                .SetEase(engine::Ease::OutBack)
                .SetId(BUTTON_APPEAR_ANIMATION);
        if (engine::RectTransform* right = Rect(RightSideButtons[i].get()))
            Tween::AnchorPosX(right, -SIDE_X, 0.25f)
                .SetDelay(delay + 0.05f)
                .SetEase(engine::Ease::OutBack)
                .SetId(BUTTON_APPEAR_ANIMATION);
    }
    CheckForButtonState();
}

void HomePanelControl::DiableHomePanel() {
    Tween::Kill(BUTTON_APPEAR_ANIMATION);
    Tween::Kill(TAP_TEXT_ANIMATION);
    // The delay grows by 0.05 s per control, even for an empty slot, so the rhythm holds: row 1
    // leaves at 0.1 s on the left and 0.15 s on the right.
    float d = 0.0f;
    const std::size_t count = std::min(LeftSideButtons.size(), RightSideButtons.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Image* left = LeftSideButtons[i].get();
        if (left) {
            Tween::AnchorPosX(Rect(left), -SIDE_X, 0.25f).SetDelay(d).SetEase(engine::Ease::InBack);
            Fade(left, d);
            for (engine::Image* image : ImagesUnder(left, 0))
                Fade(image, d);
        }
        d += 0.05f;
        engine::Image* right = RightSideButtons[i].get();
        if (right) {
            Tween::AnchorPosX(Rect(right), SIDE_X, 0.25f).SetDelay(d).SetEase(engine::Ease::InBack);
            Fade(right, d);
            if (right->transform()->childCount() > 0) {
                Fade(TextOfChild0(right), d);
                for (engine::Image* image : ImagesUnder(right, 1))
                    Fade(image, d);
            }
        }
        d += 0.05f;
    }
    if (engine::Image* hint = taptext.get())
        Tween::Fade(hint, 0.0f, 0.25f);
    // The callback holds a Ref rather than a raw pointer, so it can tell whether the overlay still
    // exists when it fires. Its name must match the one EnableHomePanel cancels.
    engine::Ref<engine::GameObject> overlay = gameObject();
    Invoke("HideOverlay", 0.5f, [overlay] {
        if (overlay)
            overlay->SetActive(false);
    });
}

// Despite its name this answers yes or no: true once all 25 keys NormalCar2 to NormalCar26 hold 1.
// Numbers 0 and 1 are skipped and never count.
bool HomePanelControl::getNumberOfUnlockedCar() const {
    int unlocked = 0;
    for (int n = 0; n <= 26; ++n)
        if (n > 1 && engine::PlayerPrefs::GetInt("NormalCar" + std::to_string(n)) == 1)
            ++unlocked;
    return unlocked == 25;
}

void HomePanelControl::CheckForButtonState() {
    // With 1000 cash and 24 cars unlocked the badge shows; with 999 cash, or with all 25 unlocked,
    // it is hidden.
    if (engine::Image* badge = IndicatorPanel.get())
        badge->gameObject()->SetActive(engine::PlayerPrefs::GetInt("Cash") >= 1000 && !getNumberOfUnlockedCar());
}

} // namespace taxi
