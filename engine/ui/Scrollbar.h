#pragma once
// A handle of relative `size` (0..1) that slides along its parent's rect;
// `value` (0..1, optionally stepped) is where it is. Dragging the handle
// moves it; a scroll rect drives and follows it.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other) = default;

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    ControlEvent<float> onValueChanged;

    float value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return handleSize; }
    void SetSize(float value);
    // 0 or 1 for a continuous value; otherwise the value snaps to
    // numberOfSteps evenly spaced positions.
    int numberOfSteps() const { return steps; }
    void SetNumberOfSteps(int value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void OnEnable() override;

private:
    void Set(float input, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float current = 0.0f;
    float handleSize = 0.2f;
    int steps = 0;
    // The pointer's offset from the handle's centre at the press.
    Vector2 pressOffset;
};

} // namespace engine
