/*
 * Drives one vehicle or train of the crossing traffic through physics callbacks. Half a second
 * after starting it takes its heading from the body's rotation, and each physics step then pushes
 * the body along that heading at a speed that may be borrowed from the vehicle in front. Path
 * followers skip both the speed choice and the push, because another component moves them. Trigger
 * zones switch the collider between solid and pass-through and take the vehicle out at the end. A
 * hit on the taxi ends the driving and reports the vehicle and its crossing to the game manager.
 */
#include "games/taxi/driving/EnemyCarControl.h"

#include "games/taxi/driving/CarSpawner.h"
#include "games/taxi/driving/CrossingControl.h"
#include "games/taxi/driving/EnemyCarFollowScript.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/driving/TrainSpwaner.h"
#include "games/taxi/road/PickUpGameManager.h"
#include "games/taxi/shell/SettingsPanelControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace taxi {

using engine::GameObject;
using engine::Vector2;

namespace {
constexpr float BODY_WAIT = 0.5f;
constexpr float HORN_DELAY = 0.75f;
constexpr float HORN_VOLUME = 0.75f;
constexpr float HORN_FADE = 0.5f;
constexpr float ANGLE_TOLERANCE = 0.5f;

bool Near(float a, float b) {
    return engine::Mathf::Abs(a - b) <= ANGLE_TOLERANCE;
}
} // namespace

EnemyCarControl::EnemyCarControl() = default;

// DeltaAngle folds full turns first, so 270 becomes -90 and gives (1, 0). An angle of 89.6 still
// counts as 90, while 45 matches no case and falls through to (0, 1).
Vector2 EnemyCarControl::DirectionFromAngle(float degrees) {
    // Read in (-180, 180]: -180 and 180 are the same heading.
    const float angle = engine::Mathf::DeltaAngle(0.0f, degrees);
    if (Near(angle, -90.0f))
        return {1.0f, 0.0f};
    if (Near(angle, 90.0f))
        return {-1.0f, 0.0f};
    if (Near(angle, 180.0f) || Near(angle, -180.0f))
        return {0.0f, -1.0f};
    return {0.0f, 1.0f};
}

void EnemyCarControl::Awake() {
    thisCar = transform();
}

void EnemyCarControl::OnEnable() {
    // The rest is train set-up, repeated each time the object is enabled; ordinary vehicles need
    // none of it.
    if (!isTrain)
        return;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>())
        if (auto look = TrainSprite[static_cast<std::size_t>(engine::Random::Range(0, 2))])
            sprite->sprite = look;
    // A train begins as a trigger, so it touches nothing solidly until a TrainCollisionEnabler
    // zone turns its collider solid.
    if (auto* collider = GetComponent<engine::Collider2D>())
        collider->SetIsTrigger(true);
    Invoke("BlowHorn", HORN_DELAY, [this] { BlowHorn(); });
    if (PickUpGameManager* manager = PickUpGameManager::Instance.get())
        Car = manager->Car;
}

void EnemyCarControl::Start() {
    Invoke("TakeBody", BODY_WAIT, [this] { TakeBody(); });
}

void EnemyCarControl::TakeBody() {
    // The delayed call from Start may come after a direct call; the flag keeps it from taking
    // heading and cruising speed a second time.
    if (bodyTaken)
        return;
    bodyTaken = true;
    rb = GetComponent<engine::Rigidbody2D>();
    const float angle = rb ? rb->rotation() : transform()->eulerAngles().z;
    directionVector = DirectionFromAngle(angle);
    // This becomes the speed the vehicle returns to whenever nothing close is in front.
    FixedSpeed = speed;
}

void EnemyCarControl::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (isTrain)
        if (engine::AudioSource* horn = ASTrain.get()) {
            // Within HORN_RANGE the horn is held at 0.75; outside it, or with no taxi known, it
            // loses 0.5 per second, so it fades out in 1.5 seconds. Switching sound off mutes it
            // at once.
            const TargetWalker* taxi = Car.get();
            if (!SettingsPanelControl::SoundOn())
                horn->volume = 0.0f;
            else if (taxi && (taxi->transform()->position() - transform()->position()).magnitude() < HORN_RANGE)
                horn->volume = HORN_VOLUME;
            else
                horn->volume = engine::Mathf::Max(horn->volume - HORN_FADE * dt, 0.0f);
        }
    if (!followPath) {
        const EnemyCarControl* front = previousCarEnemyControl.get();
        // The front vehicle's speed may itself be copied from the one before it, so a slow leader
        // holds back a whole close queue. Beyond 2.5 units the own cruising speed returns.
        if (front && engine::IsAlive(front) &&
            (front->transform()->position() - transform()->position()).magnitude() < FOLLOW_DISTANCE)
            speed = front->speed;
        else
            speed = FixedSpeed;
    }
    // After a hit the velocity is no longer rewritten, which leaves the body to the collision's
    // own physics.
    if (hitByCar || followPath)
        return;
    if (engine::Rigidbody2D* body = rb.get())
        body->SetVelocity(directionVector * speed);
}

// FixedUpdate reads only the control reference; passing null clears all three, and the vehicle
// then drives at its own speed.
void EnemyCarControl::SetPreviousCar(GameObject* previous) {
    PreviousCar = previous;
    PreviousCarTransform = previous ? previous->transform() : nullptr;
    previousCarEnemyControl = previous ? previous->GetComponent<EnemyCarControl>() : nullptr;
}

void EnemyCarControl::BlowHorn() {
    if (engine::AudioSource* horn = ASTrain.get(); horn && TrainHorn)
        horn->PlayOneShot(TrainHorn);
}

void EnemyCarControl::OnTriggerEnter2D(engine::Collider2D& other) {
    GameObject* object = other.gameObject();
    if (!object)
        return;
    if (object->tag == "EnemyCarDestroyer") {
        // Path followers are destroyed; other vehicles are only deactivated, so their objects stay
        // available.
        if (followPath)
            engine::Destroy(gameObject());
        gameObject()->SetActive(false);
        return;
    }
    if (object->tag == "TrainCollisionEnabler") {
        if (auto* collider = GetComponent<engine::Collider2D>())
            collider->SetIsTrigger(false);
    } else if (object->tag == "TrainCollisionDisabler") {
        if (auto* collider = GetComponent<engine::Collider2D>())
            collider->SetIsTrigger(true);
    }
}

void EnemyCarControl::OnCollisionEnter2D(const engine::Collision2D& collision) {
    GameObject* object = collision.gameObject();
    if (!object || object->tag != "Car")
        return;
    TargetWalker* taxi = object->GetComponent<TargetWalker>();
    PickUpGameManager* manager = PickUpGameManager::Instance.get();
    // Only the first vehicle to touch the taxi names the crossing. The flag is set only when a
    // track or lane is known, so a vehicle without either leaves the choice open for a later
    // contact.
    if (taxi && !taxi->DeadCrossingSet) {
        CrossingControl* crossing = nullptr;
        if (TrainSpwaner* track = TS.get())
            crossing = track->CC.get();
        else if (CarSpawner* lane = CS.get())
            crossing = lane->CC.get();
        if (TS || CS) {
            taxi->DeadCrossingSet = true;
            if (manager)
                manager->DeadCrossing = crossing;
        }
    }
    if (!isTrain)
        if (auto* follow = GetComponent<EnemyCarFollowScript>())
            follow->running = false;
    // Repeated contacts stop here, so the vehicle enters the manager's list once and a train stops
    // its track's spawning once.
    if (hitByCar)
        return;
    hitByCar = true;
    if (TrainSpwaner* track = TS.get(); track && isTrain)
        track->StopSpawnTrain();
    if (manager)
        manager->HitByCarEnemy.push_back(gameObject());
}

} // namespace taxi
