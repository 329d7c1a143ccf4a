#pragma once
// Marks a ball's collider, so blocks and items can find the ball they touch.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quarnish {

class Ball;

class Ball_Collider : public engine::Behaviour {
public:
    Ball_Collider() { SetReceivesFrameCallbacks(false); }
    Ball_Collider(const Ball_Collider& other) = default;

    engine::Ref<Ball> ball;
};

} // namespace Quarnish
