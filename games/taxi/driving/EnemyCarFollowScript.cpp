/*
 * Samples a curved lane once at the start, then walks the vehicle from point to point in physics
 * steps. Each leg is a blend from its start position to the next point, with the body turning
 * towards that point as it goes. Reaching the last point, or clearing the running flag from
 * outside, ends the movement.
 */
#include "games/taxi/driving/EnemyCarFollowScript.h"

#include "games/taxi/driving/FollowPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace taxi {

using engine::Vector2;
using engine::Vector3;

EnemyCarFollowScript::EnemyCarFollowScript() = default;

void EnemyCarFollowScript::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    if (FollowPath* path = pathController.get())
        PointList = path->GetBerzierPoints(path->segmentsForCurve);
    lastStartPoint = transform()->position();
    currentDistance = PointList.empty() ? 0.0f : Vector3::Distance(lastStartPoint, PointList.front());
}

void EnemyCarFollowScript::FixedUpdate() {
    if (!running || PointList.empty())
        return;
    const float dt = engine::Time::fixedDeltaTime();
    engine::Rigidbody2D* body = rb.get();
    auto moveBody = [&](const Vector3& to) {
        if (body)
            body->MovePosition({to.x, to.y});
        else
            transform()->SetPosition(to);
    };
    // The progress is a fraction of the leg: at speed 5, a 0.02 s step and a leg of 1 unit, it
    // grows by 0.1. A leg of no length counts as finished, which avoids dividing by zero.
    time = currentDistance <= 0.0f ? 1.0f : engine::Mathf::Clamp01(time + dt * speed / currentDistance);
    if (time >= 1.0f) {
        time = 0.0f;
        lastStartPoint = transform()->position();
        moveBody(PointList[static_cast<std::size_t>(currentNode)]);
        ++currentNode;
        // Stopping here keeps currentNode, now past the end, from being used as an index.
        if (currentNode >= static_cast<int>(PointList.size())) {
            running = false;
            return;
        }
        currentDistance = Vector3::Distance(lastStartPoint, PointList[static_cast<std::size_t>(currentNode)]);
    }
    const Vector3 position = transform()->position();
    const Vector3 target = PointList[static_cast<std::size_t>(currentNode)];
    const Vector3 d = (target - position).normalized();
    // Angle gives 0 to 180 without a side, so targets to the right are negated: straight right
    // becomes -90, straight left stays 90.
    float heading = Vector2::Angle(Vector2(d.x, d.y), Vector2::up());
    if (position.x < target.x)
        heading = -heading;
    const float current = body ? body->rotation() : transform()->eulerAngles().z;
    // With a 0.02 s step and rotationSpeed 25 the factor is 0.5, so each step covers half of the
    // remaining turn.
    const float turned = engine::Mathf::LerpAngle(current, heading, dt * rotationSpeed);
    if (body)
        body->MoveRotation(turned);
    else
        transform()->SetEulerAngles({0.0f, 0.0f, turned});
    moveBody(Vector3::Lerp(lastStartPoint, target, time));
}

} // namespace taxi
