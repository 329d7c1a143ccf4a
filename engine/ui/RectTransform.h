#pragma once
// The transform of a UI element: a rectangle placed inside its parent's
// rectangle by anchors (normalised points of the parent rect), a pivot
// (normalised point of its own rect), an anchored position (pivot relative
// to the anchor reference point) and a size delta (own size minus the
// distance between the anchors).
//
// The anchored position is kept whenever the parent rect, the anchors or the
// pivot change: the local position follows. Writing the local or world
// position directly moves the anchored position with it.
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <array>
#include <cstdint>

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { SetUiNode(); }
    RectTransform(const RectTransform& other) = default;

    // The transform as a RectTransform, or null (cheaper than dynamic_cast).
    static RectTransform* From(Transform* transform);
    static const RectTransform* From(const Transform* transform);

    const Vector2& anchorMin() const { return anchorMinValue; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& anchorMax() const { return anchorMaxValue; }
    void SetAnchorMax(const Vector2& value);
    const Vector2& pivot() const { return pivotValue; }
    void SetPivot(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    const Vector2& sizeDelta() const { return sizeDeltaValue; }
    void SetSizeDelta(const Vector2& value);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // In local space, relative to the pivot.
    Rect rect() const;
    // The parent's rect, or an empty rect at the origin when the parent is
    // not a RectTransform.
    Rect ParentRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // Sets the size along an axis, keeping anchors and anchored position.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the rect `inset` from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Brings the local position and the children up to date with the parent
    // rect (the UI layout pass calls it every frame).
    void ForceUpdateRectTransforms();

    void Awake() override;

protected:
    void OnParentChanged() override;

private:
    friend class Canvas;
    friend class CanvasSystem;
    Vector2 AnchorReference() const;
    // Keeps the anchored position across a change of the anchor reference,
    // then updates the children when the own rect changed.
    void Refresh();

    Vector2 anchorMinValue{0.5f, 0.5f};
    Vector2 anchorMaxValue{0.5f, 0.5f};
    Vector2 pivotValue{0.5f, 0.5f};
    Vector2 sizeDeltaValue{100.0f, 100.0f};
    // The anchor reference the local position was last placed against.
    Vector2 appliedReference;
    Rect appliedRect{-50.0f, -50.0f, 100.0f, 100.0f};
    // The canvas layout's marks (see CanvasSystem): this node's signature
    // when its layout was last known settled (0: not yet), and in this pass.
    std::uint64_t settledSignature = 0;
    std::uint64_t passSignature = 0;
};

} // namespace engine
