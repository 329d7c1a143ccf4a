/*
 * Declares one independent Behaviour per prop, each driven by the engine's collision, trigger and
 * lifecycle callbacks. The references and tuning values are filled in from outside, while flags,
 * tween handles and tracked objects are written by the handlers as the prop runs. Handles are kept
 * where a later callback has to stop the motion.
 */
#pragma once
// Room props that act on the bottle when it lands on them or passes through
// them: carry it, shake with it, blow it on, throw toasts, kick it again, tip
// over, open and steam. The bottle is the object tagged "Player"; carrying
// makes the prop the parent of the bottle's transform while the contact lasts.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/lib/TweenHandle.h"

#include <memory>
#include <vector>

namespace engine {
class Light;
class Material;
class ParticleSystem;
class Renderer;
class Rigidbody;
class Transform;
} // namespace engine

namespace bottle_flip {

class BottleControl;

// Drives to its destination with turning wheels after the first landing, carrying the bottle
// during contact.
class MonsterCar : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> thisTransform;
    // Empty entries are skipped.
    std::vector<engine::Ref<engine::Transform>> wheels;
    engine::Ref<engine::Light> carLight;
    engine::Ref<engine::GameObject> lightHalo;
    // Only its world x is used, read once when the drive starts.
    engine::Ref<engine::Transform> destination;
    // Sets both the length of the drive and the wheel turns, one full turn per unit.
    float duration = 2.0f;

    // Means "already started" rather than "in motion": it stays true at the destination until the
    // car is disabled.
    bool moving = false;
    engine::TweenHandle moveTween;
    // One handle per wheel that is present, filled at the start and emptied in OnDisable.
    std::vector<engine::TweenHandle> rotateTweens;
    float startTime = 0.0f;
    engine::Vector3 startPosition;
    engine::Vector3 currentPosition;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnDisable() override;

private:
    void Lights(bool on);
};

// The trigger counterpart of the car, without wheels or lights but with a rolling sound.
class SkateboardMover : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<engine::Transform> destination;
    float duration = 2.0f;

    bool moving = false;
    engine::TweenHandle tweener;
    float startTime = 0.0f;
    engine::Vector3 startPosition;
    engine::Vector3 currentPosition;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
};

class WashingMachine : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<engine::Renderer> thisRenderer;
    // Shown during contact; wachingOff takes its place when the contact ends. An empty one leaves
    // the renderer unchanged.
    std::shared_ptr<engine::Material> wachingOn;
    std::shared_ptr<engine::Material> wachingOff;

    engine::TweenHandle shakeTween;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};

class DeskFanBlow : public engine::Behaviour {
public:
    // Divides the distance in Power, so it must be above 0. It also sets where tracking ends.
    float maxDistance = 2.0f;
    // The acceleration at the fan itself, scaled down by Power further out.
    float blowPower = 10.0f;
    engine::Ref<engine::ParticleSystem> windBlowParticles;

    // Set by the trigger and emptied once Power turns negative; empty means the fan does not push.
    engine::Ref<engine::Transform> trackingBottle;
    // Used only while trackingBottle is set, so it may keep its old value after tracking ends.
    engine::Ref<engine::Rigidbody> bodyBottle;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // 1 at the fan, 0 at maxDistance to its right.
    float Power(float bottleX) const;
};

// Throws up to two toasts when the bottle enters its trigger.
class RoomToaster : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> firstToast;
    engine::Ref<engine::Rigidbody> secondToast;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

private:
    engine::Routine Throw();
};

class ToasterKick : public engine::Behaviour {
public:
    engine::Ref<BottleControl> bottle;
    void OnTriggerEnter(engine::Collider& other) override;
};

class FaillingChair : public engine::Behaviour {
public:
    // Final angle about z in degrees, measured from the unrotated orientation.
    float rotation = 45.0f;
    float time = 1.0f;

    engine::Ref<engine::Rigidbody> rBody;
    // Stays true after the tilt is finished, so the chair tips once per enabling.
    bool inRotate = false;
    engine::TweenHandle tweener;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDisable() override;
    void DoRotation();
};

class KitchenStove : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> door;
    engine::Ref<engine::GameObject> smoke;
    engine::Ref<engine::Renderer> stoveBurner;
    // Colour the second burner material fades to.
    engine::Color activeBurner = engine::Color(1.0f, 0.35f, 0.1f, 1.0f);
    // Applies to the door only; the burner's fade has its own fixed time.
    float duration = 1.0f;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace bottle_flip
