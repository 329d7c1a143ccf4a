#pragma once
// Sets the scale factor of the root canvas on its object from the screen
// size: a constant factor, or a factor that fits a reference resolution
// (matching the width, the height or a blend of the two in log space,
// or expanding / shrinking to fit both).
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler();
    CanvasScaler(const CanvasScaler& other) = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize.
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    // The canvas scale factor for a screen of this size.
    float ScaleFor(Vector2 screenSize) const;
    // Applies the factor to the canvas on this object (the layout pass calls
    // it every frame).
    void Handle(Vector2 screenSize);
};

} // namespace engine
