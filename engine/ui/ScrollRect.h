#pragma once
// Scrolls a content rect inside a viewport by dragging and by the mouse
// wheel, horizontally and/or vertically. Past the edges the content either
// moves freely (unrestricted), springs back (elastic, taking about
// `elasticity` seconds) or stops (clamped). Let go, it keeps its velocity and
// slows down by decelerationRate per second (inertia). The normalised
// position is 0 at the left / bottom and 1 at the right / top. Motion runs
// in unscaled time.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

#include <cstdint>

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    // A copy starts at rest and not dragged.
    ScrollRect(const ScrollRect& other);

    Ref<RectTransform> content;
    // The visible area; the scroll rect's own rect when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    ControlEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return currentVelocity; }
    void SetVelocity(Vector2 value) { currentVelocity = value; }
    void StopMovement() { currentVelocity = Vector2::zero(); }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Box& o) const {
            return min.x == o.min.x && min.y == o.min.y && max.x == o.max.x && max.y == o.max.y;
        }
    };

    RectTransform* ViewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    float Normalized(int axis) const;
    void UpdateScrollbars(Vector2 offset);
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 currentVelocity;
    bool dragging = false;
    bool scrolling = false;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    mutable Box viewBounds;
    mutable Box contentBounds;
    Box previousView, previousContent;
    Vector2 previousPosition;
    bool hasPrevious = false;
    std::uint64_t horizontalListener = 0;
    std::uint64_t verticalListener = 0;
};

} // namespace engine
