/*
 * Moves the bottle: a kick sets its velocity, FixedUpdate applies gravity and turns it along a
 * timed sweep, and a collision lands or kills it. Rotation in the air is therefore scripted, not
 * left to the physics. The bottle stays idle in Undefined until SpawnAtPosition or
 * ReviveAtPosition makes it Grounded. isInAir and jumps tie the parts together: Kick sets and
 * counts them, FixedUpdate reads them, and Land clears them so that kicks are available again.
 * Update publishes the status and watches the keys and the fall limit.
 */
#include "games/bottle_flip/core/BottleControl.h"

#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/GamePlayControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/lib/SoundGroupSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"

#include <cmath>

namespace bottle_flip {

using engine::Quaternion;
using engine::Vector3;

engine::Ref<BottleControl> BottleControl::Instance;

namespace {
constexpr float DEG_TO_RAD = 0.0174533f;
constexpr float RAD_TO_DEG = 57.2958f;

float Repeat360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and the loop lifts it to 270.
    float r = std::fmod(a, 360.0f);
    while (r < 0.0f)
        r += 360.0f;
    return r;
}
} // namespace

void BottleControl::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
    fsm.OnEnter(State::Died, [this] { Died_Enter(); });
    // Update and FixedUpdate do nothing in Undefined, so the bottle waits here until it is placed.
    fsm.ChangeState(State::Undefined);
    bottleChanged = GameData::Instance().OnCurrentBottleChanged.Subscribe([this] { UpdateModel(); });
}

void BottleControl::OnDestroy() {
    // The subscription captures this, so it must end before the bottle goes.
    bottleChanged.Reset();
}

void BottleControl::OnDisable() {
    // Left Shift's slow motion must not outlive the bottle.
    if (slowed) {
        engine::Time::SetTimeScale(1.0f);
        slowed = false;
    }
}

void BottleControl::Start() {
    UpdateModel();
}

// Forward turns are negative about z, so the sign is flipped to make them count up: a z of 270
// gives 90.
float BottleControl::BodyAngle() const {
    const Quaternion rotation = body ? body->rotation() : transform()->rotation();
    return Repeat360(-rotation.eulerAngles().z);
}

// Every kick after the first uses the second vector and power.
Vector3 BottleControl::KickVelocity(int kickNumber) const {
    return kickNumber == 1 ? firstKickVector * firstKickPower : secondKickVector * secondKickPower;
}

void BottleControl::Kick() {
    if (fsm.IsIn(State::Died) || jumps >= flips)
        return;
    const Vector3 velocity = KickVelocity(jumps + 1);
    if (body) {
        body->ResetInertiaTensor();
        body->SetVelocity(velocity);
        body->SetMaxAngularVelocity(torqPower * DEG_TO_RAD);
    }
    jumpTimer = 0.0f;
    // The time to the top of the jump, stretched by the factor: 6 up against a gravity of 12 with
    // a factor of 1 gives 0.5 seconds.
    jumpHalfTime = std::fabs(velocity.y / gravity) * overshootTimeKoeff;
    const float angle = BodyAngle();
    startAngle = angle;
    // finishAngle is the amount to turn, not the end angle. From 0 on the ground it is 360, one
    // full turn. From 200 in the air it is 160 + 360 = 520, which ends at 720, upright again. This
    // must run before isInAir is set, or every first kick would get the extra turn.
    finishAngle = 360.0f - angle;
    if (finishAngle < 90.0f || isInAir)
        finishAngle += 360.0f;
    isInAir = true;
    currentStatus.isLanded = false;
    ++jumps;
    lastKickFrame = engine::Time::frameCount();
    engine::SoundGroupSystem::Get().Play("bottle_jump", 1.0f);
}

void BottleControl::Update() {
    if (fsm.IsIn(State::Undefined))
        return;
    UpdateStatus();
    // slowed records that this key changed the time scale, so releasing it resets the scale once
    // and other frames leave it alone.
    if (engine::Input::GetKey(engine::KeyCode::LeftShift)) {
        engine::Time::SetTimeScale(0.01f);
        slowed = true;
    } else if (slowed) {
        engine::Time::SetTimeScale(1.0f);
        slowed = false;
    }
    if (fsm.IsIn(State::Died))
        return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        GamePlayControl* play = GamePlayControl::Instance.get();
        if (play && play->CurrentState() == GamePlayControl::State::Run)
            Kick();
    }
    if (transform()->position().y < -1.0f)
        fsm.ChangeState(State::Died);
}

void BottleControl::FixedUpdate() {
    if (fsm.IsIn(State::Undefined) || !body)
        return;
    if (!isInAir) {
        body->AddForce({0.0f, -9.8f, 0.0f}, engine::ForceMode::Acceleration);
    } else {
        body->AddForce({0.0f, -gravity, 0.0f}, engine::ForceMode::Acceleration);
        Vector3 velocity = body->velocity();
        // In the air jumps is at least 1, so the cap is the launch speed of the latest kick; a
        // bump cannot throw the bottle up faster.
        const float cap = KickVelocity(jumps).y;
        if (velocity.y > cap) {
            engine::LogWarning(engine::Str("Catched vy as ", velocity.y));
            velocity.y = cap;
        }
        body->SetVelocity(velocity);
    }
    if (isInAir) {
        if (speedKoeff <= 1.0f)
            speedKoeff = 1.0f;
        // The exponent makes the turn fast at first and slower later: with speedKoeff 2, half the
        // time gives 0.71 of the sweep. jumpTimer stops at jumpHalfTime, so the bottle then holds
        // its final angle until it lands.
        const float t = jumpHalfTime > 0.0f ? std::pow(jumpTimer / jumpHalfTime, 1.0f / speedKoeff) : 1.0f;
        const float angle = startAngle + engine::Mathf::Lerp(0.0f, finishAngle, engine::Mathf::Clamp01(t));
        jumpTimer = std::fmin(jumpTimer + engine::Time::fixedDeltaTime(), jumpHalfTime);
        body->MoveRotation(Quaternion::Euler(0.0f, 0.0f, -angle));
    }
}

void BottleControl::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other && other->layer() == engine::LayerMask::NameToLayer("Ground"))
        fsm.ChangeState(State::Died);
    const std::int64_t frame = engine::Time::frameCount();
    // Contacts up to two frames after a kick are ignored, so the surface being left does not end
    // the jump: after a kick in frame 100, landings count from 103. The Ground test comes earlier
    // and still applies.
    if (std::llabs(frame - lastKickFrame) <= 2)
        return;
    if (collision.contactCount() == 0)
        return;
    const Vector3 normal = collision.GetContact(0).normal;
    // An upward normal gives 90 degrees and counts as a landing; walls give 0 or 180 and
    // undersides -90, which do not. The frame test allows one landing per frame, so totalLanded is
    // not raised twice.
    const float angle = std::atan2(normal.y, normal.x) * RAD_TO_DEG;
    if (angle > 15.0f && angle < 165.0f && lastCollideFrame != frame)
        Land();
}

// Snaps the bottle upright whatever its angle and drops its sideways speed, so it stops where it
// touched down.
void BottleControl::Land() {
    if (body) {
        const Vector3 velocity = body->velocity();
        body->ResetInertiaTensor();
        body->SetRotation(Quaternion::identity());
        body->SetVelocity({0.0f, velocity.y, velocity.z});
        body->SetAngularVelocity({});
    }
    isInAir = false;
    jumps = 0;
    currentStatus.isLanded = true;
    ++totalLanded;
    // OnCollisionEnter goes on to its landing test after a Ground hit, so a dead bottle can get
    // here; it tumbles instead of standing still.
    if (fsm.IsIn(State::Died) && body)
        body->SetAngularVelocity({engine::Random::Range(-9.0f, -4.0f), engine::Random::Range(4.0f, 9.0f),
                                  engine::Random::Range(-9.0f, -4.0f)});
    lastCollideFrame = engine::Time::frameCount();
}

void BottleControl::Died_Enter() {
    engine::Log("Bottle died");
    if (OnBottleCrashed.ListenerCount() > 0)
        OnBottleCrashed.Raise();
    if (body) {
        body->SetVelocity({});
        body->SetAngularVelocity({engine::Random::Range(-150.0f, 150.0f), engine::Random::Range(-150.0f, 150.0f),
                                  engine::Random::Range(-150.0f, 150.0f)});
    }
}

void BottleControl::SpawnAtPosition(const Vector3& worldPos) {
    // Set before the call, because ReviveAtPosition ends by measuring the distance from startX.
    startX = worldPos.x;
    ReviveAtPosition(worldPos);
}

void BottleControl::ReviveAtPosition(const Vector3& worldPos) {
    transform()->SetParent(nullptr, true);
    const float height = box ? box->size().y : 0.0f;
    // Raised by half the box height so that the base rests on the point: a box 2 high at y 3 is
    // placed at y 4.
    const Vector3 p = worldPos + Vector3(0.0f, height * 0.5f, 0.0f);
    if (body) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->ResetInertiaTensor();
        body->SetPosition(p);
        body->SetRotation(Quaternion::identity());
    }
    transform()->SetPosition(p);
    transform()->SetRotation(Quaternion::identity());
    totalLanded = 0;
    jumps = 0;
    isInAir = false;
    fsm.ChangeState(State::Grounded);
    currentStatus.travelledDistance = 0.0f;
    UpdateStatus();
}

void BottleControl::UpdateStatus() {
    // Only the furthest point counts: from startX 2, reaching 9 gives 7, and falling back to 5
    // keeps 7.
    const float travelled = transform()->position().x - startX;
    if (travelled > currentStatus.travelledDistance)
        currentStatus.travelledDistance = travelled;
    currentStatus.isLanded = !isInAir;
    statusStream.OnNext(currentStatus);
}

void BottleControl::ShowSteam() {
    if (steam)
        steam->SetActive(true);
}

void BottleControl::HideSteam() {
    if (steam)
        steam->SetActive(false);
}

void BottleControl::UpdateModel() {
    if (!bottlesSettings || !modelRoot)
        return;
    const BottleData* data = bottlesSettings->GetBottleData(GameData::Instance().CurrentBottle());
    // Going from the last child down keeps the remaining indexes valid even if a child is removed
    // at once.
    for (int i = modelRoot->childCount() - 1; i >= 0; --i)
        engine::Destroy(modelRoot->GetChild(i)->gameObject());
    if (data && data->bottleTemplate)
        engine::Instantiate(data->bottleTemplate.get(), modelRoot.get());
}

} // namespace bottle_flip
