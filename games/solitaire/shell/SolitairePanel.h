#pragma once
// The panel convention of the solitaire's screens: shown is opacity 1,
// blocking input, at local (0, 0) (or a given place); hidden is opacity 0,
// no input, far away. A panel is in view when its opacity is exactly 1.
#include "engine/core/Vector2.h"

namespace engine {
class CanvasGroup;
class Transform;
} // namespace engine

namespace solitaire {

class SolitairePanel {
public:
    static constexpr float FAR = 10000.0f;
    static void Show(engine::CanvasGroup* group, engine::Transform* transform, engine::Vector2 at = {0, 0});
    static void Hide(engine::CanvasGroup* group, engine::Transform* transform, engine::Vector2 at = {FAR, FAR});
    static bool InView(const engine::CanvasGroup* group);
};

} // namespace solitaire
