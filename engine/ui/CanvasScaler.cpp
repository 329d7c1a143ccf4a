/*
 * Turns a screen size into a scale factor, either fixed or derived from a reference resolution,
 * and hands it to the canvas on the same object if that is a screen-space root.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"

#include <cmath>

namespace engine {

CanvasScaler::CanvasScaler() {
    SetReceivesFrameCallbacks(false);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (uiScaleModeValue == ScaleMode::ConstantPixelSize)
        return scaleFactorValue > 0.0f ? scaleFactorValue : 1.0f;
    // Sizes that are not positive would break the divisions or the logarithms below.
    if (referenceResolutionValue.x <= 0.0f || referenceResolutionValue.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f)
        return 1.0f;
    float widthRatio = screenSize.x / referenceResolutionValue.x;
    float heightRatio = screenSize.y / referenceResolutionValue.y;
    switch (screenMatchModeValue) {
    case ScreenMatchMode::Expand:
        // A 1600x1200 screen against an 800x400 reference has ratios 2 and 3. Expand takes 2,
        // giving 800x600 units, never less than the reference; Shrink takes 3, never more.
        return Mathf::Min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return Mathf::Max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending in log space makes 0.5 treat a screen twice as wide and half
    // as tall as the reference like the reference itself.
    float logWidth = std::log2(widthRatio);
    float logHeight = std::log2(heightRatio);
    // Ratios 2 and 0.5 have logs 1 and -1; a match of 0.5 blends them to 0, hence scale 1, where a
    // plain average would give 1.25.
    float blended = Mathf::Lerp(logWidth, logHeight, matchWidthOrHeightValue);
    return std::exp2(blended);
}

void CanvasScaler::Handle(Vector2 screenSize) {
    auto* canvas = static_cast<Canvas*>(ComponentKinds::First(*gameObject(), ComponentKinds::CANVAS));
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace)
        return;
    canvas->SetScaleFactor(ScaleFor(screenSize));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnitValue);
}

} // namespace engine
