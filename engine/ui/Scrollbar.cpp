/*
 * Keeps a scroll position in 0..1, places the handle from it and turns left-button drags back into
 * a position. Changes from code and from drags both go through Set, which stores the input, moves
 * the handle's anchors and can raise onValueChanged. A press records where in the handle the
 * pointer hit and UpdateDrag subtracts that offset, so OnPointerDown has to run before OnDrag.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Scrollbar::value() const {
    // current holds the raw input; clamping and snapping happen on each read. With 5 steps, 0.6
    // gives round(2.4) / 4 = 0.5.
    float v = Mathf::Clamp01(current);
    if (steps > 1)
        v = Mathf::Round(v * (steps - 1)) / static_cast<float>(steps - 1);
    return v;
}

void Scrollbar::SetValue(float input) {
    Set(input, true);
}
void Scrollbar::SetValueWithoutNotify(float input) {
    Set(input, false);
}

void Scrollbar::Set(float input, bool notify) {
    // Compares what value() returns rather than the stored input, so a drag within one step raises
    // no event.
    float before = value();
    current = input;
    float after = value();
    UpdateVisuals();
    if (notify && before != after)
        onValueChanged.Invoke(after);
}

void Scrollbar::SetSize(float value) {
    handleSize = Mathf::Clamp01(value);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value) {
    steps = value < 0 ? 0 : value;
    Set(current, true);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle)
        return;
    int a = axis();
    // The handle travels only over the part it does not cover: size 0.2 and value 0.5 give anchors
    // 0.4 to 0.6.
    float start = value() * (1.0f - handleSize);
    Vector2 min = Vector2::zero(), max = Vector2::one();
    if (reverse()) {
        min[a] = 1.0f - start - handleSize;
        max[a] = 1.0f - start;
    } else {
        min[a] = start;
        max[a] = start + handleSize;
    }
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.get();
    auto* area = RectTransform::From(handle ? handle->parent() : nullptr);
    if (!area)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, nullptr, local))
        return;
    Rect r = area->rect();
    int a = axis();
    float length = (a == 0 ? r.width : r.height) * (1.0f - handleSize);
    // A handle that fills its track cannot move, and length is the divisor below.
    if (length <= 0.0f)
        return;
    // Where the handle's start edge would be.
    float handleLength = (a == 0 ? r.width : r.height) * handleSize;
    // On a track with r.x = -50, width 100 and size 0.2, a pointer at local 0 with no press offset
    // gives 0 - 10 + 50 = 40, and 40 / 80 is 0.5.
    float position = local[a] - pressOffset[a] - handleLength * 0.5f - (a == 0 ? r.x : r.y);
    float n = Mathf::Clamp01(position / length);
    SetValue(reverse() ? 1.0f - n : n);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    pressOffset = Vector2::zero();
    RectTransform* handle = handleRect.get();
    Vector2 inHandle;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, nullptr, inHandle))
        pressOffset = inHandle - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

} // namespace engine
