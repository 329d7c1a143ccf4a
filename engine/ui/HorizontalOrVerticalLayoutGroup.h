#pragma once
// Places the children in a row or a column: spacing between them, and per
// axis whether the group sets the children's sizes (from their min,
// preferred and flexible sizes) and whether they expand to fill the space.
#include "engine/core/CanvasMarks.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

    float spacing() const { return spacingValue; }
    void SetSpacing(float value) { CanvasMarks::Set(spacingValue, value); }
    bool childForceExpandWidth() const { return childForceExpandWidthValue; }
    void SetChildForceExpandWidth(bool value) { CanvasMarks::Set(childForceExpandWidthValue, value); }
    bool childForceExpandHeight() const { return childForceExpandHeightValue; }
    void SetChildForceExpandHeight(bool value) { CanvasMarks::Set(childForceExpandHeightValue, value); }
    bool childControlWidth() const { return childControlWidthValue; }
    void SetChildControlWidth(bool value) { CanvasMarks::Set(childControlWidthValue, value); }
    bool childControlHeight() const { return childControlHeightValue; }
    void SetChildControlHeight(bool value) { CanvasMarks::Set(childControlHeightValue, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
    float spacingValue = 0.0f;
    bool childForceExpandWidthValue = true;
    bool childForceExpandHeightValue = true;
    bool childControlWidthValue = true;
    bool childControlHeightValue = true;
};

} // namespace engine
