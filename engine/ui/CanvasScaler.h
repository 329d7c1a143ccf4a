#pragma once
// Sets the scale factor of the root canvas on its object from the screen
// size: a constant factor, or a factor that fits a reference resolution
// (matching the width, the height or a blend of the two in log space,
// or expanding / shrinking to fit both).
#include "engine/core/Behaviour.h"
#include "engine/core/CanvasMarks.h"
#include "engine/core/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler();
    CanvasScaler(const CanvasScaler& other) = default;

    ScaleMode uiScaleMode() const { return uiScaleModeValue; }
    void SetUiScaleMode(ScaleMode value) { CanvasMarks::Set(uiScaleModeValue, value); }
    // ConstantPixelSize.
    float scaleFactor() const { return scaleFactorValue; }
    void SetScaleFactor(float value) { CanvasMarks::Set(scaleFactorValue, value); }
    // ScaleWithScreenSize.
    const Vector2& referenceResolution() const { return referenceResolutionValue; }
    void SetReferenceResolution(const Vector2& value) { CanvasMarks::Set(referenceResolutionValue, value); }
    ScreenMatchMode screenMatchMode() const { return screenMatchModeValue; }
    void SetScreenMatchMode(ScreenMatchMode value) { CanvasMarks::Set(screenMatchModeValue, value); }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return matchWidthOrHeightValue; }
    void SetMatchWidthOrHeight(float value) { CanvasMarks::Set(matchWidthOrHeightValue, value); }
    float referencePixelsPerUnit() const { return referencePixelsPerUnitValue; }
    void SetReferencePixelsPerUnit(float value) { CanvasMarks::Set(referencePixelsPerUnitValue, value); }

    // The canvas scale factor for a screen of this size.
    float ScaleFor(Vector2 screenSize) const;
    // Applies the factor to the canvas on this object (the layout pass calls
    // it every frame).
    void Handle(Vector2 screenSize);

private:
    ScaleMode uiScaleModeValue = ScaleMode::ConstantPixelSize;
    float scaleFactorValue = 1.0f;
    Vector2 referenceResolutionValue{800.0f, 600.0f};
    ScreenMatchMode screenMatchModeValue = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeightValue = 0.0f;
    float referencePixelsPerUnitValue = 100.0f;
};

} // namespace engine
