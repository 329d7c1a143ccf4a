/*
 * Moves a shelf by tweening a plain float and handing each new value to its rigid body as a
 * kinematic move or turn. The sliding motions start when enabled, while the breaking one waits for
 * a collision with the player. Enabling and ShelfObject::Start can both call Init, so the sliding
 * motions kill their running tween before making another. Disabling kills the tween, whose
 * callbacks hold a pointer to the mover.
 */
#include "games/bottle_flip/props/ShelfMovers.h"

#include "games/bottle_flip/core/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/lib/Easing.h"
#include "engine/lib/LoopType.h"
#include "engine/lib/SoundGroupSystem.h"
#include "engine/lib/Tween.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"

namespace bottle_flip {

// A missing body is tolerated, as each later use tests it. Note that initGlobalPos takes the
// parent's world position, not the shelf's own.
void ShelfMover::FetchBody() {
    body = GetComponent<engine::Rigidbody>();
    initLocalPos = transform()->localPosition();
    initGlobalPos = ParentPosition();
}

engine::Vector3 ShelfMover::ParentPosition() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->position() : engine::Vector3(0, 0, 0);
}

// --- Back and forth ------------------------------------------------------

void AxisMover::Init() {
    FetchBody();
    Run();
}

void AxisMover::OnEnable() {
    Init();
    Run();
}

void AxisMover::OnDisable() {
    mover.Kill();
}

// Killing first matters because OnEnable gets here twice, once through Init, and two live tweens
// would both write value. The duration is drawn once per run, so the legs of that run share it:
// with the defaults of 3 and 1 it lies between 2 and 4 seconds.
void AxisMover::Run() {
    mover.Kill();
    value = From();
    legDuration = timeAnim + engine::Random::Range(-timeAnimRndBias, timeAnimRndBias);
    mover = engine::Tween::To([this] { return value; }, [this](float v) { value = v; }, To(), legDuration)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(this)
                .OnUpdate([this] {
                    // The parent is read on each update, so the shelf follows a moving room. The
                    // offset counts from the parent along world axes: a parent at x = 2 with
                    // offsets of -0.5 and 0.5 gives 1.5 to 2.5.
                    if (body)
                        body->MovePosition(ParentPosition() + Offset(value));
                });
}

// --- The cleaner ---------------------------------------------------------

void CleanerMover::Init() {
    FetchBody();
    UpdateHandSize();
    Run();
}

void CleanerMover::OnEnable() {
    Init();
    Run();
}

void CleanerMover::OnDisable() {
    mover.Kill();
}

void CleanerMover::UpdateHandSize() {
    if (!cleanerHand)
        return;
    const int level = GameData::Instance().CurrentLevel;
    engine::Vector3 scale = cleanerHand->localScale();
    // The higher threshold must be tested first: level 60 gives 1, level 45 gives 1.5, and below
    // 40 the hand keeps its scale.
    if (level >= 60)
        scale.x = 1.0f;
    else if (level >= 40)
        scale.x = 1.5f;
    else
        return;
    cleanerHand->SetLocalScale(scale);
}

void CleanerMover::MoveBody() {
    if (body)
        body->MovePosition(ParentPosition() + engine::Vector3(localX, 0.0f, 0.0f));
}

// The first leg runs from wherever the shelf stands, so enabling causes no jump to an end.
void CleanerMover::Run() {
    mover.Kill();
    localX = transform()->localPosition().x;
    mover = engine::Tween::To([this] { return localX; }, [this](float v) { localX = v; }, maxX, firstPathTime)
                .SetEase(engine::Ease::InOutSine)
                .SetTarget(this)
                .OnStart([this] { engine::SoundGroupSystem::Get().PlayAt("vacuum_edited", transform()); })
                .OnUpdate([this] { MoveBody(); })
                .OnComplete([this] {
                    // The endless leg starts from the position actually reached. Storing it in the
                    // same handle lets OnDisable stop whichever leg is running.
                    localX = transform()->localPosition().x;
                    mover = engine::Tween::To([this] { return localX; }, [this](float v) { localX = v; }, minX,
                                              secondPathTime)
                                .SetEase(engine::Ease::InOutSine)
                                .SetLoops(-1, engine::LoopType::Yoyo)
                                .SetTarget(this)
                                .OnUpdate([this] { MoveBody(); });
                });
}

// --- The breaking shelf --------------------------------------------------

void BreakRightMover::Init() {
    FetchBody();
    tweenRot = engine::TweenHandle();
}

void BreakRightMover::OnEnable() {
    Init();
    if (body)
        body->SetRotation(engine::Quaternion::identity());
    tweenRot = engine::TweenHandle();
}

void BreakRightMover::OnDisable() {
    // The turn dies with the enabling, like the other movers' tweens.
    tweenRot.Kill();
    // Clearing this lets the shelf turn again after the next enabling.
    triggered = false;
    if (body)
        body->SetRotation(engine::Quaternion::identity());
    tweenRot = engine::TweenHandle();
}

void BreakRightMover::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || other->tag != "Player")
        return;
    // The active tween blocks repeat contacts during the turn, and triggered blocks them once it
    // has finished.
    if (tweenRot.IsActive() || triggered)
        return;
    MovePlatform();
}

void BreakRightMover::MovePlatform() {
    engine::SoundGroupSystem::Get().Play("wood_shelf_02");
    angle = 0.0f;
    tweenRot = engine::Tween::To([this] { return angle; }, [this](float v) { angle = v; }, angleTurn, timeAnim)
                   .SetEase(engine::Ease::OutSine)
                   .SetTarget(this)
                   .OnUpdate([this] {
                       if (body)
                           body->MoveRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
                   })
                   .OnComplete([this] {
                       triggered = true;
                       tweenRot = engine::TweenHandle();
                   });
}

// --- The shelf -----------------------------------------------------------

void ShelfObject::Start() {
    if (movers.empty())
        return;
    // A lone mover needs no draw.
    const std::size_t pick =
        movers.size() < 2 ? 0 : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(movers.size())));
    if (movers[pick])
        movers[pick]->Init();
}

} // namespace bottle_flip
