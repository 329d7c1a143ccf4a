/*
 * Stores the camera's start and its height over the head at the first load, then damps towards the
 * head in LateUpdate. The head is looked up afresh through BallManager, and without one the camera
 * stays put.
 */
#include "games/snake/CameraFollowController.h"

#include "games/snake/Ball.h"
#include "games/snake/BallManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace Quarnish {
namespace {
Ball* Head() {
    BallManager* manager = BallManager::Instance();
    return manager ? manager->MainBall() : nullptr;
}
} // namespace

void CameraFollowController::OnLoadGame() {
    if (FirstLevelStart()) {
        Ball* head = Head();
        offset = transform()->position().y - (head ? head->transform()->position().y : 0.0f);
        initialPosition = transform()->position();
        return;
    }
    transform()->SetPosition(initialPosition);
    // Speed left from the last run would otherwise push the camera off its restored place.
    currentVelocity = 0.0f;
}

void CameraFollowController::LateUpdate() {
    Ball* head = Head();
    if (!head)
        return;
    engine::Vector3 position = transform()->position();
    // Damping works without the offset: with an offset of 5, a head at 2 draws the camera to 7.
    position.y = engine::Mathf::SmoothDamp(position.y - offset, head->transform()->position().y, currentVelocity,
                                           smoothTime, engine::Mathf::Infinity, engine::Time::deltaTime()) +
                 offset;
    transform()->SetPosition(position);
}

} // namespace Quarnish
