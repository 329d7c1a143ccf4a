/*
 * Adds up the min, preferred and flexible sizes of a row or column, then divides the real size
 * among the children. Both steps read a child through GetChildSizes, so totals and placement use
 * the same figures. Placement reads back the totals that CalcAlongAxis stored for that axis, so
 * the calculation must come first. Along the stacking direction children share the space; on the
 * other axis each is fitted on its own.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // Without size control the child's own sizeDelta is both min and preferred, so it neither
    // shrinks nor grows in the sums.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(*child, axis);
        preferred = LayoutUtility::GetPreferredSize(*child, axis);
        flexible = LayoutUtility::GetFlexibleSize(*child, axis);
    }
    // Gives a child without flexible size a share of the surplus; a larger value, such as 3,
    // stays.
    if (forceExpand)
        flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    bool controlSize = axis == 0 ? childControlWidthValue : childControlHeightValue;
    bool forceExpand = axis == 0 ? childForceExpandWidthValue : childForceExpandHeightValue;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // For a column, axis 0 gives true != false, so widths are the other axis; axis 1 gives false,
    // the stacking direction.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the stack the largest child decides; along it the sizes add up.
            totalMin = Mathf::Max(min + combinedPadding, totalMin);
            totalPreferred = Mathf::Max(preferred + combinedPadding, totalPreferred);
            totalFlexible = Mathf::Max(flexible, totalFlexible);
        } else {
            totalMin += min + spacingValue;
            totalPreferred += preferred + spacingValue;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        // The loop added a spacing per child, one more than there are gaps: three children of 50
        // with spacing 10 reach 180, then 170.
        totalMin -= spacingValue;
        totalPreferred -= spacingValue;
    }
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = axis == 0 ? Rect()->rect().width : Rect()->rect().height;
    bool controlSize = axis == 0 ? childControlWidthValue : childControlHeightValue;
    bool forceExpand = axis == 0 ? childForceExpandWidthValue : childForceExpandHeightValue;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    if (alongOtherAxis) {
        float innerSize = size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With an inner size of 200 and a preferred size of 80, a child gets 80, or the full
            // 200 when it is flexible. It never gets less than its min.
            float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (controlSize)
                SetChildAlongAxis(child, axis, start, required);
            else
                SetChildAlongAxis(child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With no flexible child to take the surplus, the whole block is shifted by the alignment
        // instead. Otherwise a surplus of 90 over flexible sizes 1 and 2 gives a multiplier of 30,
        // so 30 and 60 extra.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            position =
                GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                         static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
        else
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. With min 100, preferred 300 and size 200 the factor is
    // 0.5, halfway for every child; below the min total it stays 0 and the children overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize)
            SetChildAlongAxis(child, axis, position, childSize);
        else
            SetChildAlongAxis(child, axis, position + (childSize - child->sizeDelta()[axis]) * alignment);
        // Advances by the computed slot, even when the child keeps a different size of its own
        // inside it.
        position += childSize + spacingValue;
    }
}

} // namespace engine
