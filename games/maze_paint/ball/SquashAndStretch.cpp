/*
 * Passes the spring's state to the ball's shader once a frame. LateUpdate steps the spring, turns
 * the object along its movement and then writes the values to the renderer; without a meshView it
 * does none of this.
 */
#include "games/maze_paint/ball/SquashAndStretch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"

namespace maze_paint {

// The id is looked up on the first call and kept for later ones.
int SquashAndStretch::SquashPropertyId() {
    static const int id = engine::Shader::PropertyToID("_Squash");
    return id;
}

int SquashAndStretch::RadiusPropertyId() {
    static const int id = engine::Shader::PropertyToID("_Radius");
    return id;
}

engine::MaterialPropertyBlock& SquashAndStretch::SharedBlock() {
    static engine::MaterialPropertyBlock block;
    return block;
}

void SquashAndStretch::LateUpdate() {
    if (!meshView)
        return;
    spring.Step(transform()->position(), engine::Time::deltaTime());
    const engine::Vector3& velocity = spring.Velocity();
    // At rest neither test passes, so the last orientation stays. If both axes move, z is applied
    // last and wins.
    if (velocity.x != 0.0f)
        transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    if (velocity.z != 0.0f)
        transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    if (Test)
        spring.Hold(Squash);
    engine::MaterialPropertyBlock& block = SharedBlock();
    // Both floats are written each time, because the shared block may still hold another
    // instance's values.
    block.SetFloat(SquashPropertyId(), spring.Squash());
    block.SetFloat(RadiusPropertyId(), spring.CollisionRadius);
    meshView->SetPropertyBlock(block);
}

} // namespace maze_paint
