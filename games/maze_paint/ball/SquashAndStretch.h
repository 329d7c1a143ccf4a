#pragma once
// Squash and stretch in the ball's shader: after every frame's updates the
// shared spring's squash and `CollisionRadius` go to "_Squash" and
// "_Radius" of `meshView` through one property block that every instance
// shares. The object turns so that its local y axis runs along the latest
// movement: (0, 0, 90) along x, (90, 0, 0) along z. While `Test` is set the
// squash holds `Squash`.
#include "games/maze_paint/ball/SquashSpring.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace maze_paint {

class SquashAndStretch : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> meshView;
    SquashSpring spring;
    bool Test = false;
    float Squash = 0.0f;

    SquashAndStretch() = default;
    SquashAndStretch(const SquashAndStretch& other)
        : Behaviour(other), meshView(other.meshView), spring(other.spring), Test(other.Test), Squash(other.Squash) {}

    void LateUpdate() override;

    static int SquashPropertyId();
    static int RadiusPropertyId();

private:
    static engine::MaterialPropertyBlock& SharedBlock();
};

} // namespace maze_paint
