/*
 * Scrolls a content rect behind a view by writing the content's anchored position. Drag and wheel
 * events move it at once, while LateUpdate applies spring and glide, then reports changes to the
 * scrollbars and listeners. Both directions rest on viewBounds and contentBounds, held in the
 * view's local space; UpdateBounds must run after a move before they are read again. Scrollbar
 * changes come back through SetNormalized.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

#include <cmath>

namespace engine {

// Copies settings and references but not velocity, drag state, listener ids or onValueChanged, so
// a copy does not hold ids registered by its source.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other), IInitializePotentialDragHandler(other), IBeginDragHandler(other), IDragHandler(other),
      IEndDragHandler(other), IScrollHandler(other), content(other.content), viewport(other.viewport),
      horizontal(other.horizontal), vertical(other.vertical), movementType(other.movementType),
      elasticity(other.elasticity), inertia(other.inertia), decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity), horizontalScrollbar(other.horizontalScrollbar),
      verticalScrollbar(other.verticalScrollbar) {}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.get())
        return view;
    return RectTransform::From(transform());
}

// Refreshes the cached bounds despite being const. Without a view the old bounds stay; without
// content they equal the view, which leaves nothing to scroll.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = ViewRect();
    RectTransform* target = content.get();
    if (!view)
        return;
    Rect r = view->rect();
    viewBounds = {r.min(), r.max()};
    if (!target) {
        contentBounds = viewBounds;
        return;
    }
    std::array<Vector3, 4> corners;
    target->GetWorldCorners(corners);
    Vector2 min{Mathf::Infinity, Mathf::Infinity}, max{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector3& corner : corners) {
        // Going through world space takes in the content's own scale and rotation; the result is
        // the box around its four corners.
        Vector3 local = view->InverseTransformPoint(corner);
        min = Vector2::Min(min, local);
        max = Vector2::Max(max, local);
    }
    // Content smaller than the view counts as the view's size, placed by
    // the content's pivot.
    Vector2 size = max - min, centre = (min + max) * 0.5f;
    Vector2 excess = viewBounds.size() - size;
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0.0f) {
            // With a view from -50 to 50 and content from 10 to 50 with pivot 1, the centre moves
            // from 30 to 0 and the size grows to 100. The bounds then match the view, so content
            // resting at its pivot's side is not pulled away.
            centre[axis] -= excess[axis] * (target->pivot()[axis] - 0.5f);
            size[axis] = viewBounds.size()[axis];
        }
    contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// Gives the correction that would close a gap between content and view edges if the content moved
// by delta. With a view of 0 to 100, content at 20 to 220 gives -20 and content at -130 to 70
// gives 30. Gaps within 0.001 are ignored, so rounding does not keep the spring awake.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    Vector2 min = contentBounds.min + delta, max = contentBounds.max + delta;
    bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis])
            continue;
        float maxOffset = viewBounds.max[axis] - max[axis];
        float minOffset = viewBounds.min[axis] - min[axis];
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

// Damps an overshoot so that it approaches the view size but never reaches it: 100 past the edge
// of a 200 view shows as about 43.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    return (1.0f - 1.0f / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// Holds a disabled axis at its current value, and skips the write and the new measurement when
// nothing moves.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* target = content.get();
    if (!target)
        return;
    Vector2 current = target->anchoredPosition();
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        target->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::Normalized(int axis) const {
    UpdateBounds();
    float contentSize = contentBounds.size()[axis], viewSize = viewBounds.size()[axis];
    // Content that fits has no range to divide by, so the answer is just one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewBounds.min[axis] > contentBounds.min[axis] ? 1.0f : 0.0f;
    // Zero means the lower edges meet, one the upper. A view of 0 to 100 over content at -50 to
    // 250 gives 50 / 200 = 0.25.
    return (viewBounds.min[axis] - contentBounds.min[axis]) / (contentSize - viewSize);
}

// Reverses Normalized: 0.25 with 200 hidden puts the content's lower edge 50 below the view's. The
// value is not clamped, and the horizontal and vertical switches are not consulted.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* target = content.get();
    if (!target)
        return;
    UpdateBounds();
    float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    float wantedMin = viewBounds.min[axis] - value * hidden;
    Vector2 position = target->anchoredPosition();
    float moved = position[axis] + wantedMin - contentBounds.min[axis];
    if (Mathf::Abs(position[axis] - moved) > 0.01f) {
        position[axis] = moved;
        target->SetAnchoredPosition(position);
        // Stops the glide on this axis, which would otherwise carry the content away from the
        // position just set.
        currentVelocity[axis] = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    return {Normalized(0), Normalized(1)};
}
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const {
    return Normalized(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(value, 0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return Normalized(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(value, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    // Pressing down catches content that is still gliding, before any drag begins.
    currentVelocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !view || !content)
        return;
    UpdateBounds();
    // The conversion leaves its output alone when it fails, so zero is the fallback start point.
    pointerStartLocal = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, nullptr, pointerStartLocal);
    contentStartPosition = content->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (!dragging || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !view ||
        !content)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, nullptr, local))
        return;
    UpdateBounds();
    // Measured from the start of the drag rather than the last event, so neither rounding nor the
    // rubber effect builds up.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    // The bounds describe the content where it is now, so the wanted position is passed as a
    // difference from there.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The offset has put the content exactly on the edge. It points back inwards, so subtracting
    // its damped form lets the content stick out a little.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f)
            position.x -= RubberDelta(offset.x, viewBounds.size().x);
        if (offset.y != 0.0f)
            position.y -= RubberDelta(offset.y, viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content)
        return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel up scrolls towards the top: the content moves down.
    delta.y *= -1.0f;
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel also
    // scrolls a vertical list.
    if (vertical && !horizontal) {
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (dragging)
        return;
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // In elastic mode the wheel may push past the edge; LateUpdate then brings the content back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    // Makes the spring in the next LateUpdate three times slower, so it does not fight the wheel.
    // LateUpdate clears it again.
    scrolling = true;
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // The listener captures this object, so OnDisable has to remove it by the stored id.
    if (Scrollbar* bar = horizontalScrollbar.get())
        horizontalListener = bar->onValueChanged.AddListener([this](float v) { SetNormalized(v, 0); });
    if (Scrollbar* bar = verticalScrollbar.get())
        verticalListener = bar->onValueChanged.AddListener([this](float v) { SetNormalized(v, 1); });
    // Makes the next LateUpdate set the scrollbars without invoking onValueChanged.
    hasPrevious = false;
}

void ScrollRect::OnDisable() {
    if (Scrollbar* bar = horizontalScrollbar.get())
        bar->onValueChanged.RemoveListener(horizontalListener);
    if (Scrollbar* bar = verticalScrollbar.get())
        bar->onValueChanged.RemoveListener(verticalListener);
    horizontalListener = verticalListener = 0;
    dragging = scrolling = false;
    currentVelocity = Vector2::zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* target = content.get();
    if (!target)
        return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    // Needs real elapsed time, and stays out of the way while the pointer holds the content.
    if (!dragging && (offset.sqrMagnitude() > 0.0f || currentVelocity.sqrMagnitude() > 0.0f) && dt > 0.0f) {
        Vector2 position = target->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = currentVelocity[axis];
                float smoothTime = scrolling ? elasticity * 3.0f : elasticity;
                // Starts from the glide's speed, so running into an edge flows into the spring
                // without a jolt.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime,
                                                   Mathf::Infinity, dt);
                if (Mathf::Abs(speed) < 1.0f)
                    speed = 0.0f;
                currentVelocity[axis] = speed;
            } else if (inertia) {
                // Raising to the power of dt makes the decay independent of frame rate: at a rate
                // of 0.25, two steps of 0.5 s each halve the speed, the same as one step of 1 s.
                currentVelocity[axis] *= std::pow(decelerationRate, dt);
                if (Mathf::Abs(currentVelocity[axis]) < 1.0f)
                    currentVelocity[axis] = 0.0f;
                position[axis] += currentVelocity[axis] * dt;
            } else {
                currentVelocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The glide may have crossed an edge in this step, so the new position is corrected
            // before it is written.
            offset = CalculateOffset(position - target->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0.0f) {
        // Tracks the drag speed for the glide after release. A dt of 0.02 moves the velocity 20%
        // towards the latest speed, so holding still before release lets it fade. Must run before
        // previousPosition is replaced below.
        Vector2 moved = (target->anchoredPosition() - previousPosition) / dt;
        currentVelocity = Vector2::Lerp(currentVelocity, moved, dt * 10.0f);
    }
    if (!horizontal)
        currentVelocity.x = 0.0f;
    if (!vertical)
        currentVelocity.y = 0.0f;
    // Read before the listeners run, so a move made by one of them shows up as a change in the
    // next frame.
    Vector2 now = target->anchoredPosition();
    if (!hasPrevious || !(viewBounds == previousView) || !(contentBounds == previousContent) ||
        now.x != previousPosition.x || now.y != previousPosition.y) {
        UpdateScrollbars(offset);
        if (hasPrevious)
            onValueChanged.Invoke(normalizedPosition());
        previousView = viewBounds;
        previousContent = contentBounds;
        previousPosition = now;
        hasPrevious = true;
    }
    scrolling = false;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* bar = horizontalScrollbar.get()) {
        // The visible share, reduced by any overshoot: a view of 100 over content of 400 gives
        // 0.25, or 0.2 when pulled 20 past the edge. Empty content fills the bar.
        float size = contentBounds.size().x > 0.0f
                         ? Mathf::Clamp01((viewBounds.size().x - Mathf::Abs(offset.x)) / contentBounds.size().x)
                         : 1.0f;
        bar->SetSize(size);
        // A notifying call would reach the OnEnable listener and feed the bar's value back into
        // the content position.
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar.get()) {
        float size = contentBounds.size().y > 0.0f
                         ? Mathf::Clamp01((viewBounds.size().y - Mathf::Abs(offset.y)) / contentBounds.size().y)
                         : 1.0f;
        bar->SetSize(size);
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

} // namespace engine
