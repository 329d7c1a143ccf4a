/*
 * Keeps a value between two limits and shows it through the anchors or fill amount of the fill
 * rect and the anchors of the handle. Set clamps and rounds the input, stores it, updates the
 * visuals and then notifies, so listeners see the slider already moved. Presses and drags are
 * turned into a 0..1 position along the track and reach Set through SetNormalizedValue. The offset
 * recorded by OnPointerDown is used by the drags that follow.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float input) const {
    float clamped = Mathf::Clamp(input, minimum, maximum);
    return whole ? Mathf::Round(clamped) : clamped;
}

float Slider::value() const {
    return whole ? Mathf::Round(current) : current;
}
void Slider::SetValue(float input) {
    Set(input, true);
}
void Slider::SetValueWithoutNotify(float input) {
    Set(input, false);
}

void Slider::Set(float input, bool notify) {
    float next = ClampValue(input);
    // Setting the same value again neither redraws nor notifies, so a listener that writes the
    // value back does not loop.
    if (current == next)
        return;
    current = next;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(next);
}

void Slider::SetMinValue(float value) {
    if (minimum == value)
        return;
    minimum = value;
    Set(current, true);
    // Needed although Set also updates: Set returns early when the value stays the same, yet its
    // place moves. A value of 5 sits at 0.5 in 0..10 and at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maximum == value)
        return;
    maximum = value;
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (whole == value)
        return;
    whole = value;
    Set(current, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by; the slider then shows its start.
    if (Mathf::Approximately(minimum, maximum))
        return 0.0f;
    return Mathf::InverseLerp(minimum, maximum, value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minimum, maximum, value));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value within the limits without notifying. The visuals are refreshed
    // separately, since an unchanged value makes Set return early.
    Set(current, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 min = Vector2::zero(), max = Vector2::one();
        auto* image = fill->gameObject()->GetComponent<Image>();
        // A filled image keeps the full 0..1 anchors and shows the value by its fill amount.
        // Otherwise the rect is cut: n = 0.25 spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reverse()) {
            min[a] = 1.0f - n;
        } else {
            max[a] = n;
        }
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 min = Vector2::zero(), max = Vector2::one();
        // Both anchors meet at one point on the axis, so the handle keeps its own length there.
        min[a] = max[a] = reverse() ? 1.0f - n : n;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.get();
    RectTransform* fill = fillRect.get();
    // The track is the handle's parent, or the fill's parent when there is no handle. With
    // neither, dragging does nothing.
    auto* area = RectTransform::From(handle ? handle->parent() : fill ? fill->parent() : nullptr);
    if (!area)
        return;
    Rect r = area->rect();
    float size = axis() == 0 ? r.width : r.height;
    if (size <= 0.0f)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, nullptr, local))
        return;
    local -= pressOffset;
    // r.x and r.y are the track's lower edges in local space. With r.x = -50 and width 100, local
    // 25 gives 75 / 100 = 0.75.
    float n = Mathf::Clamp01((local[axis()] - (axis() == 0 ? r.x : r.y)) / size);
    SetNormalizedValue(reverse() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left)
        return;
    Selectable::OnPointerDown(eventData);
    // Cleared first, so a press outside the handle does not use the offset of an earlier press.
    pressOffset = Vector2::zero();
    RectTransform* handle = handleRect.get();
    Vector2 inHandle;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, nullptr, inHandle)) {
        pressOffset = inHandle - handle->rect().center();
        // A press on the handle leaves the value alone; a press elsewhere on the slider moves it
        // there at once.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left)
        return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

} // namespace engine
