#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutGroup::LayoutGroup() {
    SetReceivesFrameCallbacks(false);
}

RectTransform* LayoutGroup::Rect() const {
    return RectTransform::From(transform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children.clear();
    Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        auto* child = RectTransform::From(own->GetChild(i));
        if (child && child->gameObject()->activeInHierarchy() && !child->gameObject()->IsDestroyRequested())
            children.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int anchor = static_cast<int>(childAlignmentValue);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? paddingValue.horizontal() : paddingValue.vertical());
    float available = axis == 0 ? Rect()->rect().width : Rect()->rect().height;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? paddingValue.left : paddingValue.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    if (!child)
        return;
    if (child->anchorMin().x != 0.0f || child->anchorMin().y != 1.0f)
        child->SetAnchorMin({0.0f, 1.0f});
    if (child->anchorMax().x != 0.0f || child->anchorMax().y != 1.0f)
        child->SetAnchorMax({0.0f, 1.0f});
    Vector2 delta = child->sizeDelta();
    if (delta[axis] != size) {
        delta[axis] = size;
        child->SetSizeDelta(delta);
    }
    Vector2 anchored = child->anchoredPosition();
    float placed =
        axis == 0 ? position + size * child->pivot()[axis] : -position - size * (1.0f - child->pivot()[axis]);
    if (anchored[axis] == placed)
        return;
    anchored[axis] = placed;
    child->SetAnchoredPosition(anchored);
}

} // namespace engine
