#pragma once
// Sizes its own rect to the minimum or preferred size its layout elements
// ask for (a text's length, a layout group's content), per axis.
#include "engine/core/Behaviour.h"
#include "engine/core/CanvasMarks.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter();
    ContentSizeFitter(const ContentSizeFitter& other) = default;

    FitMode horizontalFit() const { return horizontalFitValue; }
    void SetHorizontalFit(FitMode value) { CanvasMarks::Set(horizontalFitValue, value); }
    FitMode verticalFit() const { return verticalFitValue; }
    void SetVerticalFit(FitMode value) { CanvasMarks::Set(verticalFitValue, value); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
    FitMode horizontalFitValue = FitMode::Unconstrained;
    FitMode verticalFitValue = FitMode::Unconstrained;
};

} // namespace engine
