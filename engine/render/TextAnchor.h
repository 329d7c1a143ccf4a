#pragma once
// Where a text block sits inside its box (or around its anchor point).
namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class TextAlignment { Left, Center, Right };

// 0 left / top, 0.5 centre, 1 right / bottom (reading down the screen).
float TextAnchorX(TextAnchor anchor);
float TextAnchorYFromTop(TextAnchor anchor);

} // namespace engine
