/*
 * Answers what share of a block's width or height lies before its anchor point, so a caller finds
 * the box corner by subtracting size times share; the right column and the lower row come from the
 * default cases.
 */
#include "engine/render/TextAnchor.h"

namespace engine {

float TextAnchorX(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        return 0.0f;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return 0.5f;
    default:
        return 1.0f;
    }
}

float TextAnchorYFromTop(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
        return 0.0f;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return 0.5f;
    default:
        return 1.0f;
    }
}

} // namespace engine
