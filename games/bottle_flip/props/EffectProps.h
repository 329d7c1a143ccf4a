/*
 * Declares small components that hold references and settings in public fields, which the code
 * that builds a prop fills in after adding the component. The engine then drives them through its
 * callbacks, and they do not call one another. What little state they keep is either a pose or
 * handle captured by one callback for a later one, or lives in the engine object itself, such as a
 * light's enabled flag.
 */
#pragma once
// Room props that answer a touch with light, particles, sound or animation,
// and the helpers that prepare or restore the rooms: colours by level, a
// random placement offset, a reset when disabled, a flickering texture.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Routine.h"
#include "engine/lib/CompositeDisposable.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class Light;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class Rigidbody;
class Transform;
} // namespace engine

namespace bottle_flip {

class BootleGameManager;

// Stays lit after the bottle has left; being enabled or disabled is what darkens it again.
class RoomLamp : public engine::Behaviour {
public:
    engine::Ref<engine::Light> lampLight;
    engine::Ref<engine::MeshRenderer> lampMesh;
    std::shared_ptr<engine::Material> lampOffMat;
    std::shared_ptr<engine::Material> lampOnMat;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnEnable() override { TurnOff(); }
    void OnDisable() override { TurnOff(); }

private:
    void TurnOff();
};

// Glows just while the bottle touches it, unlike the lamp, which stays on.
class RoomMicrowave : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> microwaveMesh;
    std::shared_ptr<engine::Material> microwaveOffMat;
    std::shared_ptr<engine::Material> microwaveOnMat;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnDisable() override;
};

class WaterCooler : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particles;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnEnable() override;
};

class CandyMachine : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> emitter;
    int timeToTurnOn = 5000; // milliseconds

    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // Keeps the subscriptions of pending stop timers with the component; each collision adds one.
    engine::CompositeDisposable timers;
};

class RoomLoudspeaker : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> thisAnimator;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

// Animator triggers on entering and leaving, and when disabled.
class AnimatorOnTouch : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    // These names must exist as trigger parameters in the animator's controller. PropFactory reads
    // them from here when it builds that controller, so both sides agree.
    std::string animTrigOnCollide = "onCollide";
    std::string animTrigOnLeave = "onLeave";
    std::string animTrigWhenDisabled = "onDisable";

    void OnDisable() override { Set(animTrigWhenDisabled); }

protected:
    void Set(const std::string& trigger);
};

// Any collider entering or leaving its trigger.
class TriggerAnimator : public AnimatorOnTouch {
public:
    void OnTriggerEnter(engine::Collider&) override { Set(animTrigOnCollide); }
    void OnTriggerExit(engine::Collider&) override { Set(animTrigOnLeave); }
};

// Only the bottle's contacts.
class ColliderAnimator : public AnimatorOnTouch {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};

class TriggerSound : public engine::Behaviour {
public:
    std::string soundOnTrigger;
    void OnTriggerEnter(engine::Collider& other) override;
};

class ColliderSound : public engine::Behaviour {
public:
    std::string soundOnCollide;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

class RoomObjectResetter : public engine::Behaviour {
public:
    // All three switches start off, so a resetter changes nothing until its builder turns some on.
    bool resetPosition = false;
    bool resetRotation = false;
    bool resetRigidbody = false;
    // Has to be wired by the builder; resetRigidbody has no effect without it.
    engine::Ref<engine::Rigidbody> thisRigidbody;

    // Overwritten by Awake, so values set before it are lost.
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;

    void Awake() override;
    void OnDisable() override;
};

class PositionOffsetRandomizer : public engine::Behaviour {
public:
    // The two corners of a box from which each axis is drawn separately; equal values on an axis
    // give it a fixed offset.
    engine::Vector3 offsetFrom;
    engine::Vector3 offsetTo;
    void Awake() override;
};

// Walls and floor take the current level's colours.
class RoomBlock : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> wallRender;
    engine::Ref<engine::Renderer> floorRender;
    // Fetched in Start and empty until then.
    engine::Ref<BootleGameManager> manager;

    void Start() override;
    // Repeats the colouring each time the room is enabled, so a reused room follows a changed
    // level. Start makes the same call because the manager may be missing on the first enable.
    void OnEnable() override { ApplyRoomColors(); }
    void ApplyRoomColors();
};

// Marks a room object's start, end and top.
class RoomObject : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::Transform> topPoint;
};

class UVNoise : public engine::Behaviour {
public:
    // Greatest random jump on each axis. With (0, 1) the picture jumps vertically and x follows
    // the smooth scroll alone.
    engine::Vector2 uvRand{0.0f, 1.0f};
    // Seconds between two jumps.
    float frameDelay = 0.32f;
    engine::Vector2 smoothScroll{0.5f, 0.0f};
    engine::Ref<engine::Renderer> renderModel;

    std::shared_ptr<engine::Material> mat;
    engine::RoutineHandle cr;
    // Running scroll offset; it survives a disable, so the texture continues from where it was.
    float smX = 0.0f;
    float smY = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Flicker();
};

class SurprizeBox : public engine::Behaviour {
public:
    // The pivot that carries the lid, not the lid's own mesh object.
    engine::Ref<engine::Transform> BoxCover;
};

} // namespace bottle_flip
