/*
 * Computes a UI rectangle from its parent's rect and keeps the stored local position in step with
 * it. The rect is worked out on demand, while appliedReference and appliedRect remember what was
 * last applied. Setters change a value between two Refresh calls, and the second moves the local
 * position by the shift of the anchor reference. A changed rect then passes down to the children,
 * which do the same against their new parent rect.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/CanvasMarks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {
namespace {
bool Same(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}
Vector2 Lerp2(const Vector2& a, const Vector2& b, const Vector2& t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
} // namespace

// Tests a kind bit before the static_cast, so a plain Transform or null gives null.
RectTransform* RectTransform::From(Transform* transform) {
    return transform && (ComponentKinds::Of(*transform) & ComponentKinds::RECT_TRANSFORM)
               ? static_cast<RectTransform*>(transform)
               : nullptr;
}

const RectTransform* RectTransform::From(const Transform* transform) {
    return From(const_cast<Transform*>(transform));
}

Rect RectTransform::ParentRect() const {
    if (auto* parentRect = RectTransform::From(parent()))
        return parentRect->rect();
    return {};
}

// Nothing is cached, so the call climbs through the RectTransform parents. With a parent width of
// 400, anchors 0 to 1, a size delta of -20 and pivot 0.5, the width is 380 and x is -190.
Rect RectTransform::rect() const {
    Rect parentRect = ParentRect();
    Vector2 size{parentRect.width * (anchorMaxValue.x - anchorMinValue.x) + sizeDeltaValue.x,
                 parentRect.height * (anchorMaxValue.y - anchorMinValue.y) + sizeDeltaValue.y};
    return {-pivotValue.x * size.x, -pivotValue.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parentRect = ParentRect();
    Vector2 anchor = Lerp2(anchorMinValue, anchorMaxValue, pivotValue);
    return {parentRect.x + parentRect.width * anchor.x, parentRect.y + parentRect.height * anchor.y};
}

void RectTransform::Refresh() {
    Vector2 reference = AnchorReference();
    if (!Same(reference, appliedReference)) {
        Vector3 local = localPosition();
        Vector2 shift = reference - appliedReference;
        // Both sides of the anchored position move by the same shift, so their difference stays as
        // it was.
        appliedReference = reference;
        SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    }
    Rect own = rect();
    // Children depend on this node only through its rect, so an unchanged rect ends the walk here.
    if (own == appliedRect)
        return;
    appliedRect = own;
    Touch();
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = RectTransform::From(GetChild(i)))
            child->Refresh();
}

// Unlike Refresh, goes on below nodes whose rect did not change. Parents come first, since
// children measure against them; the walk does not pass through a child that is not a
// RectTransform.
void RectTransform::ForceUpdateRectTransforms() {
    Refresh();
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = RectTransform::From(GetChild(i)))
            child->ForceUpdateRectTransforms();
}

void RectTransform::Awake() {
    Refresh();
}
void RectTransform::OnParentChanged() {
    Refresh();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    Refresh();
    CanvasMarks::Set(anchorMinValue, value);
    Refresh();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    Refresh();
    CanvasMarks::Set(anchorMaxValue, value);
    Refresh();
}

void RectTransform::SetPivot(const Vector2& value) {
    Refresh();
    CanvasMarks::Set(pivotValue, value);
    Refresh();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    Refresh();
    CanvasMarks::Set(sizeDeltaValue, value);
    Refresh();
}

// Measured from the applied reference, not a fresh one, so a parent change still waiting for
// Refresh does not alter the result.
Vector2 RectTransform::anchoredPosition() const {
    Vector3 local = localPosition();
    return {local.x - appliedReference.x, local.y - appliedReference.y};
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    // Brings appliedReference up to date first; otherwise the position would be placed against an
    // old parent rect.
    Refresh();
    SetLocalPosition({appliedReference.x + value.x, appliedReference.y + value.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 position = anchoredPosition();
    return {position.x, position.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    Refresh();
    SetLocalPosition({appliedReference.x + value.x, appliedReference.y + value.y, value.z});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDeltaValue, pivotValue);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDeltaValue, Vector2::one() - pivotValue);
}

// Moves the lower-left corner and leaves offsetMax alone. With position 10, size delta 100 and
// pivot 0.5, raising offsetMin from -40 to -20 gives position 20 and size delta 80, so offsetMax
// stays 60.
void RectTransform::SetOffsetMin(const Vector2& value) {
    Vector2 offset = value - offsetMin();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivotValue);
    SetSizeDelta(sizeDeltaValue - offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 offset = value - offsetMax();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, pivotValue);
    SetSizeDelta(sizeDeltaValue + offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect parentRect = ParentRect();
    float parentSize = i == 0 ? parentRect.width : parentRect.height;
    Vector2 delta = sizeDeltaValue;
    // The anchors already supply part of the size: in a parent of 400 with anchors 0.25 and 0.75,
    // a size of 300 needs a delta of 100.
    delta[i] = size - parentSize * (anchorMaxValue[i] - anchorMinValue[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMinValue, max = anchorMaxValue, delta = sizeDeltaValue;
    min[axis] = anchor;
    max[axis] = anchor;
    delta[axis] = size;
    Refresh();
    // All three values change inside one pair of Refresh calls, so the children never see a
    // half-made layout.
    CanvasMarks::Set(anchorMinValue, min);
    CanvasMarks::Set(anchorMaxValue, max);
    CanvasMarks::Set(sizeDeltaValue, delta);
    Refresh();
    Vector2 position = anchoredPosition();
    // The position is that of the pivot, not the edge: inset 10, size 100 and pivot 0.5 give 60
    // from the left or -60 from the right.
    position[axis] = fromEnd ? -inset - size * (1.0f - pivotValue[axis]) : inset + size * pivotValue[axis];
    SetAnchoredPosition(position);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    Matrix4x4 toWorld = localToWorldMatrix();
    for (Vector3& corner : corners)
        corner = toWorld.MultiplyPoint3x4(corner);
}

} // namespace engine
