#pragma once
// Rises with the head, smoothly, at the height above it measured at the first
// load; goes back to its first-load position on every later load.
#include "framework/support/game/GameBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Quarnish {

class Ball;

class CameraFollowController : public GameFramework::GameBehaviour {
public:
    float smoothTime = 0.5f;
    engine::Ref<Ball> ball; // read by nothing

    float Offset() const { return offset; }
    const engine::Vector3& InitialPosition() const { return initialPosition; }

    void LateUpdate() override;

protected:
    void OnLoadGame() override;

private:
    float currentVelocity = 0.0f;
    float offset = 0.0f;
    engine::Vector3 initialPosition;
};

} // namespace Quarnish
