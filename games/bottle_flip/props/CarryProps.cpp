/*
 * Implements how room props react to the bottle through collision and trigger callbacks. Each
 * handler first filters by tag, then starts tweens, forces or sounds, and the car, the skateboard
 * and the washing machine also take the bottle along through Carry and let it go through Release
 * when the contact ends. Flags such as moving and inRotate keep a running motion from being
 * started twice. Where a prop has OnDisable, it stops effects or puts state back, so that the prop
 * can react again once enabled.
 */
#include "games/bottle_flip/props/CarryProps.h"

#include "games/bottle_flip/core/BottleControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lib/Easing.h"
#include "engine/lib/LoopType.h"
#include "engine/lib/SoundGroupSystem.h"
#include "engine/lib/Tween.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace bottle_flip {

namespace {

bool IsPlayer(const engine::GameObject* object) {
    return object && object->tag == "Player";
}

// Carrying works by parenting: the bottle then follows each movement of the carrier without any
// code per frame. Nothing happens when there is no bottle.
void Carry(engine::Transform* carrier) {
    if (BottleControl* bottle = BottleControl::Instance.get())
        bottle->transform()->SetParent(carrier, true);
}

void Release() {
    if (BottleControl* bottle = BottleControl::Instance.get())
        bottle->transform()->SetParent(nullptr, true);
}

void SetLayer(engine::Rigidbody* body, const char* layer) {
    // A negative index means the layer name is unknown; the body then keeps its present layer.
    const int index = engine::LayerMask::NameToLayer(layer);
    if (body && index >= 0)
        body->gameObject()->SetLayer(index);
}

} // namespace

// --- The toy car ---------------------------------------------------------

void MonsterCar::Lights(bool on) {
    if (carLight)
        carLight->SetEnabled(on);
    if (lightHalo)
        lightHalo->SetActive(on);
}

void MonsterCar::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsPlayer(collision.gameObject()) || !thisTransform)
        return;
    // The drive starts once. The flag stays set after the tween ends and is cleared only by
    // OnDisable, so a later landing just carries the bottle.
    if (!moving) {
        Lights(true);
        moving = true;
        startTime = engine::Time::time();
        startPosition = thisTransform->position();
        // Without a destination the target is the car's own x, so it stays in place while the
        // wheels still turn.
        const float to = destination ? destination->position().x : thisTransform->position().x;
        moveTween = engine::Tween::MoveX(thisTransform.get(), to, duration).SetEase(engine::Ease::InOutSine).SetTarget(this);
        for (auto& wheel : wheels) {
            if (!wheel)
                continue;
            engine::Transform* w = wheel.get();
            // x and y are remembered and written back with each new z, so only the rolling angle
            // changes.
            const engine::Vector3 euler = w->localEulerAngles();
            rotateTweens.push_back(engine::Tween::To([w] { return w->localEulerAngles().z; },
                                                     [w, euler](float v) {
                                                         w->SetLocalRotation(
                                                             engine::Quaternion::Euler(euler.x, euler.y, v));
                                                     },
                                                     duration * 360.0f, duration)
                                       .SetEase(engine::Ease::InOutSine)
                                       .SetTarget(this));
        }
    }
    currentPosition = thisTransform->position();
    Carry(thisTransform.get());
}

void MonsterCar::OnCollisionExit(const engine::Collision& collision) {
    if (!IsPlayer(collision.gameObject()))
        return;
    Release();
    Lights(false);
}

// The wheel tweens hold plain pointers to the wheels, so they are stopped here along with the
// drive. Emptying the list keeps old handles from piling up, and clearing moving lets the next
// landing start the car again.
void MonsterCar::OnDisable() {
    Lights(false);
    moveTween.Kill();
    for (auto& tween : rotateTweens)
        tween.Kill();
    rotateTweens.clear();
    moving = false;
}

// --- The skateboard ------------------------------------------------------

void SkateboardMover::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other.gameObject()) || !thisTransform)
        return;
    if (!moving) {
        moving = true;
        startTime = engine::Time::time();
        startPosition = thisTransform->position();
        const float to = destination ? destination->position().x : thisTransform->position().x;
        tweener = engine::Tween::MoveX(thisTransform.get(), to, duration)
                      .SetEase(engine::Ease::InOutSine)
                      .SetTarget(this)
                      .OnComplete([] { engine::SoundGroupSystem::Get().Stop("skateboard_rolling"); });
    }
    currentPosition = thisTransform->position();
    Carry(thisTransform.get());
    engine::SoundGroupSystem::Get().Play("skateboard_rolling");
}

void SkateboardMover::OnTriggerExit(engine::Collider& other) {
    if (IsPlayer(other.gameObject()))
        Release();
}

void SkateboardMover::OnDisable() {
    tweener.Kill();
    moving = false;
}

// --- The washing machine -------------------------------------------------

void WashingMachine::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsPlayer(collision.gameObject()) || !thisTransform)
        return;
    engine::Transform* t = thisTransform.get();
    // The resting y and z are taken before the shake starts, because the update step below
    // restores them.
    const engine::Vector3 rest = t->localPosition();
    // A shake still running from an earlier contact is ended first, so that two never work on the
    // same transform.
    shakeTween.Kill();
    // Only x shakes: y and z are put back at every step.
    shakeTween = engine::Tween::ShakePosition(t, 0.1f, engine::Vector3(0.1f, 0.1f, 0.1f), 10, 90.0f, true)
                     .SetLoops(-1, engine::LoopType::Restart)
                     .SetTarget(this)
                     .OnUpdate([t, rest] {
                         const engine::Vector3 p = t->localPosition();
                         t->SetLocalPosition(engine::Vector3(p.x, rest.y, rest.z));
                     });
    if (thisRenderer && wachingOn)
        thisRenderer->SetSharedMaterial(wachingOn);
    Carry(t);
}

void WashingMachine::OnCollisionExit(const engine::Collision& collision) {
    if (!IsPlayer(collision.gameObject()))
        return;
    shakeTween.Kill();
    if (thisRenderer && wachingOff)
        thisRenderer->SetSharedMaterial(wachingOff);
    Release();
}

// --- The desk fan --------------------------------------------------------

void DeskFanBlow::Start() {
    engine::SoundGroupSystem::Get().PlayAt("ventilator", transform());
}

void DeskFanBlow::OnEnable() {
    if (windBlowParticles)
        windBlowParticles->Play();
}

void DeskFanBlow::OnDisable() {
    // Ends the sound that Start attached to this transform, using the same transform as the key.
    engine::SoundGroupSystem::Get().StopAllAt(transform());
    if (windBlowParticles)
        windBlowParticles->Stop();
}

// Falls off in a straight line: with the fan at x 3 and maxDistance 2, a bottle at 4 gives 0.5, at
// 5 gives 0 and at 5.5 gives -0.25. Left of the fan the result is above 1.
float DeskFanBlow::Power(float bottleX) const {
    return 1.0f - (bottleX - transform()->position().x) / maxDistance;
}

void DeskFanBlow::FixedUpdate() {
    if (!trackingBottle)
        return;
    const float power = Power(trackingBottle->position().x);
    // Tracking ends by distance, not by leaving the trigger. After that the fan is idle until the
    // bottle enters the trigger again.
    if (power < 0.0f) {
        engine::Log(engine::Str("Lost tracking bottle for power ", power));
        trackingBottle = nullptr;
        return;
    }
    // Always pushes towards +x, whichever way the fan is turned. With blowPower 10 and power 0.5
    // the acceleration is 5, independent of the bottle's mass.
    if (bodyBottle)
        bodyBottle->AddForce(engine::Vector3(1.0f, 0.0f, 0.0f) * (blowPower * power), engine::ForceMode::Acceleration);
}

void DeskFanBlow::OnTriggerEnter(engine::Collider& other) {
    engine::Log("Enter tro trigger: " + other.gameObject()->name);
    if (!IsPlayer(other.gameObject()))
        return;
    engine::Log("Fan catched player bottle...");
    trackingBottle = other.transform();
    // Searches upwards as well, because the collider may sit on a child of the object that has the
    // body.
    bodyBottle = other.GetComponentInParent<engine::Rigidbody>();
}

// --- The toaster ---------------------------------------------------------

void RoomToaster::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other.gameObject()))
        StartRoutine(Throw());
}

// Runs as a routine because the layers change one frame after the launch. Either toast may be
// absent.
engine::Routine RoomToaster::Throw() {
    for (engine::Rigidbody* toast : {firstToast.get(), secondToast.get()})
        if (toast) {
            // Must come before the forces, since a kinematic body does not react to them.
            toast->SetIsKinematic(false);
            toast->AddForce(engine::Vector3(0.0f, 5.0f, 0.0f), engine::ForceMode::Impulse);
            toast->AddTorque(engine::Vector3(-0.01f, 0.0f, 0.0f), engine::ForceMode::Impulse);
        }
    co_await engine::NextFrame{};
    SetLayer(firstToast.get(), "Default");
    SetLayer(secondToast.get(), "Default");
}

// Undoes both changes made by Throw: the toasts are held still again and return to the layer
// without collisions.
void RoomToaster::OnDisable() {
    for (engine::Rigidbody* toast : {firstToast.get(), secondToast.get()})
        if (toast) {
            toast->SetIsKinematic(true);
            SetLayer(toast, "IgnoreCollision");
        }
}

// Unlike the other handlers, this one looks for the tag "Toaster" and acts on its own bottle
// reference instead of BottleControl::Instance.
void ToasterKick::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag != "Toaster" || !bottle)
        return;
    bottle->ResetJumps();
    bottle->Kick();
}

// --- The chair -----------------------------------------------------------

void FaillingChair::Awake() {
    rBody = GetComponent<engine::Rigidbody>();
}

void FaillingChair::OnCollisionEnter(const engine::Collision& collision) {
    if (IsPlayer(collision.gameObject()))
        DoRotation();
}

// Tips the chair by a tween at first and leaves it to physics afterwards. Further landings are
// ignored until OnDisable clears inRotate.
void FaillingChair::DoRotation() {
    if (inRotate || !rBody)
        return;
    inRotate = true;
    engine::Rigidbody* body = rBody.get();
    const engine::Quaternion from = body->rotation();
    // The target is an absolute orientation, not an addition to the present one: a chair already
    // turned about y loses that turn on the way.
    const engine::Quaternion to = engine::Quaternion::Euler(0.0f, 0.0f, rotation);
    // The tween runs from 0 to 1 and serves as the blend factor: from upright to 45 degrees, 0.5
    // stands for 22.5.
    tweener = engine::Tween::To([] { return 0.0f; },
                                [body, from, to](float v) { body->MoveRotation(engine::Quaternion::Slerp(from, to, v)); },
                                1.0f, time)
                  .SetTarget(this)
                  .OnComplete([this] {
                      // The tilt is done, so the body becomes dynamic and can fall on by itself.
                      if (rBody)
                          rBody->SetIsKinematic(false);
                  });
}

void FaillingChair::OnDisable() {
    tweener.Kill();
    inRotate = false;
    // Kinematic again, so that the next tilt is led by the tween and not by gravity.
    if (rBody)
        rBody->SetIsKinematic(true);
}

// --- The stove -----------------------------------------------------------

void KitchenStove::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsPlayer(collision.gameObject()))
        return;
    if (door) {
        engine::Transform* d = door.get();
        const engine::Vector3 euler = d->localEulerAngles();
        // Opens the door about x up to 90 degrees, keeping y and z as they were at the landing.
        engine::Tween::To([d] { return d->localEulerAngles().x; },
                          [d, euler](float v) { d->SetLocalRotation(engine::Quaternion::Euler(v, euler.y, euler.z)); },
                          90.0f, duration)
            .SetEase(engine::Ease::InOutSine)
            .SetTarget(this);
    }
    if (stoveBurner) {
        std::vector<std::shared_ptr<engine::Material>> materials = stoveBurner->materials();
        // The burner is the second material slot; a renderer with fewer slots keeps its colours.
        if (materials.size() > 1)
            engine::Tween::ColorTo(materials[1], activeBurner, 1.5f).SetTarget(this);
    }
    if (smoke)
        smoke->SetActive(true);
}

// Steam is tied to the trigger area, separately from the landing that opens the door: it shows on
// entry and is hidden on exit.
void KitchenStove::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other.gameObject()))
        if (BottleControl* bottle = BottleControl::Instance.get())
            bottle->ShowSteam();
}

void KitchenStove::OnTriggerExit(engine::Collider& other) {
    if (IsPlayer(other.gameObject()))
        if (BottleControl* bottle = BottleControl::Instance.get())
            bottle->HideSteam();
}

} // namespace bottle_flip
