/*
 * Moves a car along the sampled points of a path and, when Character is set, also runs the
 * player's taxi ride. Each fixed step settles m_speed and then advances m_time, the share covered
 * of the leg towards m_list[m_currentNode]. After the last point the taxi takes the next road
 * piece, while other cars stop. Road triggers set pickUpAction, stopAction and dropAction;
 * ManController clears the first two when a passenger is in or out. GameOver and LevelComplete
 * mark the two ends of a run.
 */
#include "games/taxi/driving/TargetWalker.h"

#include "games/taxi/driving/FollowPath.h"
#include "games/taxi/driving/ManController.h"
#include "games/taxi/road/GenerateRoad.h"
#include "games/taxi/road/LastDestinationControl.h"
#include "games/taxi/road/PathPoints.h"
#include "games/taxi/road/TaxiWorld.h"
#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/Cam.h"
#include "games/taxi/shell/GameCanvasControl.h"
#include "games/taxi/shell/ProgresBarControl.h"
#include "games/taxi/shell/TimerManager.h"

#include "engine/core/Application.h"
#include "engine/core/Mathf.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/lib/RichTextMesh.h"
#include "engine/lib/Tween.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/store/PlayerPrefs.h"

namespace taxi {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float CALL_DISTANCE = 3.0f;
constexpr float SKID_SPEED = 5.0f;
constexpr float FINISH_SPEED = 3.0f;
constexpr float BRAKE_CONSTANT = 20.0f;
const Vector3 LEFT_SKID{-0.3f, -0.9f, 0.0f};
const Vector3 RIGHT_SKID{0.3f, -0.9f, 0.0f};

Cam* MainCam() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->GetComponent<Cam>() : nullptr;
}

void PlaySfx(const std::string& name, float volume) {
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->playSFX(name, volume);
}

// Switches off a road trigger once it has been used, so that the same line does not act twice.
// Without a box collider on the object, the collider that was hit is disabled.
void DisableBox(engine::Collider2D& collider) {
    if (auto* box = collider.gameObject()->GetComponent<engine::BoxCollider2D>())
        box->SetEnabled(false);
    else
        collider.SetEnabled(false);
}

// The heading angle of a move from `from` to `to`: the unsigned angle to up,
// negated when the target lies to the right.
float HeadingAngle(const Vector3& from, const Vector3& to) {
    // Positive z angles turn left, so from (0, 0) a target at (-1, 1) gives 45 and one at (1, 1)
    // gives -45. Vector2::Angle alone would give 45 for both.
    const Vector3 d = (to - from).normalized();
    float angle = Vector2::Angle(Vector2(d.x, d.y), Vector2::up());
    if (from.x < to.x)
        angle = -angle;
    return angle;
}

} // namespace

TargetWalker::TargetWalker() = default;

void TargetWalker::Awake() {
    engine::Application::SetTargetFrameRate(60);
    thisCar = transform();
    SR = GetComponent<engine::SpriteRenderer>();
}

void TargetWalker::Start() {
    // The taxi takes its points from the road pieces, beginning at nextRoad; other cars follow the
    // path already assigned to them.
    if (Character) {
        turnOfflight();
        chooseNextRoad();
        physicBody = GetComponent<engine::Rigidbody2D>();
        return;
    }
    previousPosition = transform()->position();
    if (FollowPath* path = m_pathController.get())
        m_list = path->GetBerzierPoints(path->segmentsForCurve);
    StartLeg();
    physicBody = GetComponent<engine::Rigidbody2D>();
}

// The first leg runs from wherever the car stands to the first point. m_currentNode is the point
// being driven to, not the one left behind.
void TargetWalker::StartLeg() {
    m_time = 0.0f;
    m_lastStartPoint = transform()->position();
    m_lastStartRotation = transform()->rotation();
    m_currentDistance = m_list.empty() ? 0.0f : Vector3::Distance(m_lastStartPoint, m_list.front());
    startTime = engine::Time::time();
    m_currentNode = 0;
}

void TargetWalker::chooseNextRoad() {
    Transform* roads = Roads.get();
    // When the pieces run out the taxi stops. m_list keeps its old points, but MoveTarget does not
    // use them while m_running is false.
    if (!roads || nextRoad >= roads->childCount()) {
        m_running = false;
        return;
    }
    previousPosition = transform()->position();
    PathPoints* piece = roads->GetChild(nextRoad)->gameObject()->GetComponent<PathPoints>();
    m_pathController = piece ? piece->m_pathController.get() : nullptr;
    // nextRoad is still the piece being entered, so nextRoad - 1 is the one just left, whose path
    // is no longer needed.
    if (nextRoad > 0)
        if (PathPoints* previous = roads->GetChild(nextRoad - 1)->gameObject()->GetComponent<PathPoints>())
            previous->DestroyTheFollowPath();
    ++nextRoad;
    // Emptied before the path is tested, so on a piece without a path MoveTarget stands still and
    // does not drive the old points again.
    m_list.clear();
    FollowPath* path = m_pathController.get();
    if (!path)
        return;
    m_list = path->GetBerzierPoints(path->segmentsForCurve);
    StartLeg();
}

// Speed comes first so that the move uses the value of this same step.
void TargetWalker::FixedUpdate() {
    UpdateSpeed(engine::Time::fixedDeltaTime());
    MoveTarget();
}

void TargetWalker::UpdateSpeed(float dt) {
    // DontShowLocation makes the panel appear once per passenger; OnDelivered clears it together
    // with the distance.
    if (!DontShowLocation && m_running && DistanceTraveled >= CALL_DISTANCE && Character) {
        DontShowLocation = true;
        if (GameCanvasControl* hud = GameCanvasControl::Instance.get())
            hud->showPickUpPanel(0.0f);
    }
    if (Character)
        if (AudioManager* audio = AudioManager::Instance.get()) {
            if (TouchDetected && !stopAction && !pickUpAction && m_speed > m_MinSpeed && !GameOver && !LevelComplete)
                audio->OnCarSpeedUp();
            else
                audio->OnCarSpeedDown();
        }
    // Other cars get their speed afresh each step, so the touch and braking rules below concern
    // only the taxi.
    if (!Character) {
        m_speed = EnemyCarSpeed;
        return;
    }
    // After the finish, touch no longer matters. The taxi rolls on at 3 at most: a speed of 5
    // drops to 3, and 2 stays 2.
    if (LevelComplete) {
        if (m_speed >= FINISH_SPEED)
            m_speed = FINISH_SPEED;
        return;
    }
    // pickUpAction does not block the throttle, so the taxi can still be driven from the pick-up
    // line to the stop line. Only stopAction overrides the touch.
    if (TouchDetected && !stopAction) {
        turnOfflight();
        if (!cityPanelShown) {
            cityPanelShown = true;
            if (GameCanvasControl* hud = GameCanvasControl::Instance.get())
                hud->HideCityPanel();
        }
        m_speed += accelarateRate * dt;
        if (m_speed >= m_MaxSpeed)
            m_speed = m_MaxSpeed;
        // Marks from the last braking are let go here, so that they stay on the road and are not
        // dragged along by the accelerating taxi.
        DetachSkidMarks();
        skidSpwned = false;
        if (!pickUpAction)
            skidForPickUp = false;
        return;
    }
    if (m_speed == 0.0f)
        return;
    turnONlight();
    // The constant part takes 0.4 off per step of 0.02 s, whatever the speed. With the
    // proportional part alone the speed would only creep towards zero.
    m_speed -= dt * (decclerateRate * m_speed + BRAKE_CONSTANT);
    // Only a taxi still doing 5 or more after this step leaves marks, and skidSpwned limits it to
    // one pair per braking.
    if (!skidSpwned && m_speed >= SKID_SPEED)
        SpawnSkidMarks();
    if (m_speed <= m_MinSpeed) {
        DetachSkidMarks();
        skidSpwned = false;
        m_speed = m_MinSpeed;
    }
}

void TargetWalker::MoveTarget() {
    Transform* self = transform();
    const float dt = engine::Time::fixedDeltaTime();
    const Vector3 position = self->position();
    // Measured from the position actually reached since the last step, and ahead of the early
    // returns, so previousPosition stays current while the car waits.
    DistanceTraveled += Vector3::Distance(position, previousPosition);
    previousPosition = position;

    // Counted from startTime, which StartLeg sets. waitTime is cleared when the first leg ends, so
    // the wait holds only before setting off.
    if (waitTime != 0.0f && engine::Time::time() < startTime + waitTime)
        return;
    if (!m_running || m_list.empty())
        return;

    // Moves through the rigid body where there is one, so that physics takes part; otherwise the
    // transform is set directly and z is kept.
    auto moveBody = [&](const Vector2& target) {
        if (engine::Rigidbody2D* body = physicBody.get())
            body->MovePosition(target);
        else
            self->SetPosition({target.x, target.y, position.z});
    };

    // A leg of no length counts as covered at once, which avoids dividing by zero. Otherwise speed
    // 5 over a leg of 2 units with 0.02 s steps adds 0.05, so the leg takes 20 steps.
    if (m_currentDistance <= 0.0f)
        m_time = 1.0f;
    else
        m_time = engine::Mathf::Clamp01(m_time + dt * m_speed / m_currentDistance);

    if (m_time >= 1.0f) {
        m_time = 0.0f;
        m_lastStartPoint = position;
        m_lastStartRotation = self->rotation();
        // Stops at the requested node. The rest of the step still runs and sets up the next leg,
        // so the car can go on from here once m_running is true again.
        if (manualMoveNode && manualNextNode == m_currentNode) {
            m_running = false;
            manualMoveNode = false;
        }
        FollowPath* path = m_pathController.get();
        const int segments = path ? path->segmentsForCurve : PATH_SEGMENTS;
        const int last = static_cast<int>(m_list.size()) - 1;
        // m_list holds several samples per stretch between path nodes: with 10 segments, sample 20
        // is node 2, and samples 21 to 29 leave the value alone.
        if (segments > 0 && m_currentNode % segments == 0)
            actualRealNode = m_currentNode / segments;
        // On a looped path the last sample is back at node 0.
        if (m_currentNode == last && path && path->loop())
            actualRealNode = 0;
        waitTime = 0.0f;
        if (actualRealNode != tmpRealNode && path && actualRealNode >= 0 &&
            actualRealNode < static_cast<int>(path->points.size()))
            if (Transform* node = path->points[static_cast<std::size_t>(actualRealNode)].get()) {
                tmpRealNode = actualRealNode;
                const Vector3 at = node->position();
                moveBody({at.x, at.y});
            }
        ++m_currentNode;
        // Has to return: m_currentNode may be past the end here, and chooseNextRoad may have
        // replaced m_list or left it empty, so the indexing below could read outside it.
        if (m_currentNode > last) {
            if (Character)
                chooseNextRoad();
            else
                m_running = false;
            return;
        }
        // Measuring each leg anew makes m_speed units per second. Without the flag the first leg's
        // length stays the divisor, so at a given speed every leg takes equally long, however long
        // it is.
        if (m_constantGlobalSpeed)
            m_currentDistance = Vector3::Distance(m_lastStartPoint, m_list[static_cast<std::size_t>(m_currentNode)]);
    }

    const Vector3 target = m_list[static_cast<std::size_t>(m_currentNode)];
    if (!m_keepRotation) {
        const Quaternion heading = Quaternion::Euler(0.0f, 0.0f, HeadingAngle(position, target));
        // Turns from the rotation held at the start of the leg, in step with the distance covered,
        // so the car faces fully along the leg only at its end.
        const Quaternion rotation = Quaternion::Lerp(m_lastStartRotation, heading, m_time).normalized();
        if (engine::Rigidbody2D* body = physicBody.get())
            body->MoveRotation(rotation);
        else
            self->SetRotation(rotation);
    }
    const Vector3 at = Vector3::Lerp(m_lastStartPoint, target, m_time);
    moveBody({at.x, at.y});
}

// Does nothing once the level is complete, so the brake lights do not come on during the roll-out.
void TargetWalker::turnONlight() {
    if (LevelComplete)
        return;
    if (engine::SpriteRenderer* body = SR.get(); body && LightOnSprite)
        body->sprite = LightOnSprite;
    if (GameObject* glow = CarLightShadow.get())
        glow->SetActive(true);
}

void TargetWalker::turnOfflight() {
    if (engine::SpriteRenderer* body = SR.get(); body && LightOffSprite)
        body->sprite = LightOffSprite;
    if (GameObject* glow = CarLightShadow.get())
        glow->SetActive(false);
}

void TargetWalker::SpawnSkidMarks() {
    GameObject* skid = SkidMark.get();
    if (!skid)
        return;
    // The trail starts as a child of the taxi so that it draws while the taxi moves, until
    // DetachSkidMarks lets it go.
    auto make = [&](const Vector3& local) {
        GameObject* trail = engine::Instantiate(skid, transform());
        trail->transform()->SetLocalPosition(local);
        trail->transform()->SetLocalRotation(Quaternion::identity());
        if (auto* renderer = trail->GetComponent<engine::TrailRenderer>())
            renderer->colorGradient = SkidMarkColor;
        return trail;
    };
    leftSkidMark = make(LEFT_SKID);
    RightSkidMark = make(RIGHT_SKID);
    skidSpwned = true;
}

// Called on every accelerating step. The parent test skips marks already released, and the null
// test covers marks that were not made or no longer exist.
void TargetWalker::DetachSkidMarks() {
    for (GameObject* trail : {leftSkidMark.get(), RightSkidMark.get()})
        if (trail && trail->transform()->parent() == transform())
            trail->transform()->SetParent(nullptr, true);
}

void TargetWalker::OnTriggerEnter2D(engine::Collider2D& other) {
    GameObject* object = other.gameObject();
    if (!object)
        return;
    const std::string& tag = object->tag;
    if (tag == "Finish" && Character) {
        OnFinish();
        return;
    }
    if (tag == "Start") {
        DisableBox(other);
        if (Cam* cam = MainCam())
            cam->StartFollowCamera();
        if (ProgresBarControl* bar = ProgresBarControl::Instance.get())
            bar->startEndControl(true);
        return;
    }
    if ((tag == "PickUp" || tag == "Drop") && !GameOver) {
        pickUpAction = true;
        DisableBox(other);
        if (tag == "Drop") {
            dropAction = true;
        } else if (Transform* roads = Roads.get()) {
            if (GenerateRoad* road = roads->gameObject()->GetComponent<GenerateRoad>()) {
                // At the first pick-up MenDropped is 0, so only segment 1 starts. At the second,
                // with one delivered, segment 2 starts and segment 0 stops.
                road->SpawnCarForSegment(MenDropped + 1);
                if (menPicked >= 1)
                    road->StopSpawnCarForSegment(MenDropped - 1);
            }
        }
        PickUpActivity();
        return;
    }
    if (tag == "Stop" && !GameOver) {
        // The sound is chosen before StopActivity runs, because that call clears dropAction.
        if (dropAction)
            PlaySfx("DropOff", 0.25f);
        else
            PlaySfx("PickUp", 0.5f);
        stopAction = true;
        DisableBox(other);
        StopActivity();
    }
}

void TargetWalker::OnFinish() {
    if (TimerManager* timer = TimerManager::Instance.get())
        timer->IncreaseTime();
    PlaySfx("Finish", 0.5f);
    if (ProgresBarControl* bar = ProgresBarControl::Instance.get())
        bar->startEndControl(false);
    if (Cam* cam = MainCam())
        cam->followCamera = false;
    GameCanvasControl* hud = GameCanvasControl::Instance.get();
    // Guards the stored progress: touching the finish again must not raise the level or the
    // destination counters a second time.
    if (!LevelComplete) {
        LevelComplete = true;
        engine::PlayerPrefs::SetInt("CurrentLevel", engine::SaturatingAdd(engine::PlayerPrefs::GetInt("CurrentLevel"), 1));
        // The destination counters advance once per run, with the level.
        if (GameObject* last = GameObject::FindWithTag("LastDestination"))
            if (auto* destination = last->GetComponent<LastDestinationControl>();
                destination && destination->FinalorNormal == 0) {
                // Goes round the normal destinations: with 5 names, 3 becomes 4 and 4 becomes 0.
                const int next = engine::SaturatingAdd(engine::PlayerPrefs::GetInt("NormalLocationCount"), 1);
                const int count = static_cast<int>(destination->NormalMonumentName.size());
                engine::PlayerPrefs::SetInt("NormalLocationCount", next < count ? next : 0);
            }
        // Alternates the stored value between 0 and 1, so ManController::DestinationPhrase shows
        // the other phrase the next time city 0 is played.
        if (hud && hud->cityInfoIndex == 0)
            engine::PlayerPrefs::SetInt("NewYorkShown", engine::PlayerPrefs::GetInt("NewYorkShown") == 1 ? 0 : 1);
        if (AudioManager* audio = AudioManager::Instance.get())
            audio->BGMusicActivity();
    }
    if (hud)
        hud->CarDieOrFinishActivity();
}

void TargetWalker::OnCollisionEnter2D(const engine::Collision2D& collision) {
    GameObject* other = collision.gameObject();
    // Only the taxi can crash. ContinueState makes it ignore other cars, and GameOver keeps a
    // second contact from ending the run again.
    if (!Character || !other || other->tag != "EnemyCar" || ContinueState || GameOver)
        return;
    OnCrash(collision);
}

void TargetWalker::OnCrash(const engine::Collision2D& collision) {
    if (TimerManager* timer = TimerManager::Instance.get())
        timer->IncreaseTime();
    // Set before anything else here, since ManController tests it before it lets the taxi drive on
    // after a boarding or delivery.
    GameOver = true;
    GameCanvasControl* hud = GameCanvasControl::Instance.get();
    if (hud)
        hud->HidePickUpPanel(0.0f);
    if (GameObject* bubble = lastLocationPopUp.get(); bubble && bubble->activeSelf())
        bubble->SetActive(false);
    // Has to be read before m_running is cleared below. A taxi that had already stopped running
    // gets no sound or circle, but the run still ends.
    if (m_running) {
        PlaySfx("CarCrash", 0.5f);
        GameObject* circle = GameObject::Create("CollisionCircle");
        auto* renderer = circle->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = collisoinSprite;
        renderer->sortingOrder = 7;
        // Falls back to the taxi's own position when the collision reports no contact point.
        const Vector2 point = collision.contactCount() > 0
                                  ? collision.GetContact(0).point
                                  : Vector2(transform()->position().x, transform()->position().y);
        circle->transform()->SetPosition({point.x, point.y, 0.0f});
        circle->transform()->SetLocalScale(Vector3::zero());
        engine::Tween::Scale(circle->transform(), 1.0f, 0.75f);
        engine::Tween::Fade(renderer, 0.0f, 0.75f);
    }
    if (hud)
        hud->CarDieOrFinishActivity();
    m_running = false;
    if (Cam* cam = MainCam())
        cam->followCamera = false;
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->BGMusicActivity();
}

void TargetWalker::PickUpActivity() {
    turnONlight();
    // No new pair is made if braking has already left one or if this approach has had its own;
    // accelerating with pickUpAction clear allows the next.
    if (!skidSpwned && !skidForPickUp) {
        SpawnSkidMarks();
        skidForPickUp = true;
        skidSpwned = true;
    }
}

// m_running is not touched: the taxi stands because its speed is 0 and stopAction blocks the
// throttle, until ManController clears that flag.
void TargetWalker::StopActivity() {
    turnONlight();
    m_speed = 0.0f;
    DetachSkidMarks();
    skidSpwned = false;
    if (currentManIndex < 0 || currentManIndex >= static_cast<int>(MenToPickUpList.size()))
        return;
    ManController* man = MenToPickUpList[static_cast<std::size_t>(currentManIndex)].get();
    if (!man)
        return;
    // Both halts of a ride use the same currentManIndex, which moves on only at delivery.
    // PickedByCar tells them apart: a waiting passenger walks to the taxi, a riding one gets out
    // if a drop line was crossed.
    if (dropAction && man->PickedByCar) {
        man->walkTowardsDropPoint();
        dropAction = false;
    } else if (!man->PickedByCar) {
        man->walk();
    }
}

void TargetWalker::GiveMoney(const Vector3& position, int cash) {
    PlaySfx("Money", 0.25f);
    if (GameObject* burst = MoneyParticle.get())
        engine::Instantiate(burst, transform()->position(), Quaternion::identity());
    if (GameCanvasControl* hud = GameCanvasControl::Instance.get())
        hud->updateCashAmount(cash);
    GameObject* textTemplate = CashText.get();
    if (!textTemplate)
        return;
    GameObject* label = engine::Instantiate(textTemplate, position, Quaternion::identity());
    auto* text = label->GetComponentInChildren<engine::RichTextMesh>();
    if (text)
        text->text = "+" + std::to_string(cash);
    Transform* labelTransform = label->transform();
    engine::Tween::MoveY(labelTransform, position.y + 1.0f, 0.5f);
    engine::Ref<GameObject> labelRef = label;
    engine::Ref<engine::RichTextMesh> textRef = text;
    // The label grows for 0.5 s, waits 1 s, then fades over 0.25 s while shrinking, and is
    // destroyed when the fade ends, 1.75 s after it appeared. Each stage tests its Ref again
    // because the label may have gone in between.
    engine::Tween::Scale(labelTransform, Vector3::one(), 0.5f).OnComplete([labelRef, textRef] {
        GameObject* shown = labelRef.get();
        if (!shown)
            return;
        engine::Tween::Scale(shown->transform(), 0.0f, 1.0f).SetDelay(1.0f);
        engine::RichTextMesh* fading = textRef.get();
        if (!fading) {
            // With no text to fade, the delay of 1.25 s after growing removes the label at the
            // same 1.75 s.
            engine::Destroy(shown, 1.25f);
            return;
        }
        engine::Tween::To([textRef] { return textRef ? textRef->color.a : 0.0f; },
                          [textRef](float a) {
                              if (textRef)
                                  textRef->color.a = a;
                          },
                          0.0f, 0.25f)
            .SetTarget(fading)
            .SetDelay(1.0f)
            .OnComplete([labelRef] {
                if (GameObject* done = labelRef.get())
                    engine::Destroy(done);
            });
    });
}

} // namespace taxi
