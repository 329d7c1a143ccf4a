#pragma once
// Base of the components that place their active children: padding, child
// alignment and the sizes the group asks of its own parent.
#include "engine/core/Behaviour.h"
#include "engine/core/CanvasMarks.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/ILayoutElement.h"

#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    LayoutGroup();
    LayoutGroup(const LayoutGroup& other) = default;

    const RectOffset& padding() const { return paddingValue; }
    void SetPadding(const RectOffset& value) { CanvasMarks::Set(paddingValue, value); }
    TextAnchor childAlignment() const { return childAlignmentValue; }
    void SetChildAlignment(TextAnchor value) { CanvasMarks::Set(childAlignmentValue, value); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin[0]; }
    float preferredWidth() const override { return totalPreferred[0]; }
    float flexibleWidth() const override { return totalFlexible[0]; }
    float minHeight() const override { return totalMin[1]; }
    float preferredHeight() const override { return totalPreferred[1]; }
    float flexibleHeight() const override { return totalFlexible[1]; }

protected:
    RectTransform* Rect() const;
    // The active rect children, in sibling order (gathered per pass).
    const std::vector<RectTransform*>& rectChildren() const { return children; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible[axis]; }
    // Where content of this size starts along the axis, after padding and
    // alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left corner and places it `position` from
    // the top-left padding edge, optionally setting its size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float position);
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);

private:
    std::vector<RectTransform*> children;
    float totalMin[2] = {0.0f, 0.0f};
    float totalPreferred[2] = {0.0f, 0.0f};
    float totalFlexible[2] = {0.0f, 0.0f};
    RectOffset paddingValue;
    TextAnchor childAlignmentValue = TextAnchor::UpperLeft;
};

} // namespace engine
