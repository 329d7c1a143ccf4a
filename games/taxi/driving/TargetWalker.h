#pragma once
// The player's taxi (a walker with `Character` set): drives the road pieces
// under `Roads` in child order along their sampled paths, once per physics
// step, faster while the screen is held and creeping at m_MinSpeed when let
// go; lays skid marks when braking hard, reacts to the road's marker triggers
// and ends the run on touching traffic. A walker without `Character` follows
// the one path set on it at EnemyCarSpeed and stops at its end.
//
// The body is kinematic (moved by position targets; its moves raise the
// triggers it meets); nothing falls.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Gradient.h"

#include <memory>
#include <vector>

namespace engine {
class ParticleSystem;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace taxi {

class FollowPath;
class ManController;

class TargetWalker : public engine::Behaviour {
public:
    TargetWalker();
    TargetWalker(const TargetWalker& other) = default;

    // Motion.
    float m_speed = 5.0f;
    float m_MaxSpeed = 20.0f;
    float m_MinSpeed = 2.0f;
    engine::Ref<FollowPath> m_pathController;
    bool m_running = true;
    bool m_keepRotation = false;
    bool m_constantGlobalSpeed = true;
    int m_currentNode = 0;
    std::vector<engine::Vector3> m_list;
    engine::Vector3 m_lastStartPoint;
    engine::Quaternion m_lastStartRotation;
    float m_currentDistance = 1.0f;
    float m_time = 0.0f;
    int manualNextNode = 0;
    bool manualMoveNode = false;
    int actualRealNode = 0;
    int tmpRealNode = 0;
    float waitTime = 0.0f;
    float startTime = 0.0f;
    engine::Ref<engine::Rigidbody2D> physicBody;

    // Skid marks: `SkidMark` is a template object with a trail renderer.
    engine::Ref<engine::GameObject> SkidMark;
    engine::Ref<engine::GameObject> leftSkidMark;
    engine::Ref<engine::GameObject> RightSkidMark;
    bool skidSpwned = false;

    bool Character = false;
    float EnemyCarSpeed = 5.0f;
    bool LevelComplete = false;
    float DistanceTraveled = 0.0f;
    engine::Vector3 previousPosition;

    // Stops and passengers.
    bool pickUpAction = false;
    bool stopAction = false;
    bool dropAction = false;
    int menPicked = 0;
    int MenDropped = 0;
    bool DontShowLocation = false;

    // Lights (the car look sets the sprites).
    engine::Ref<engine::GameObject> CarLightShadow;
    std::shared_ptr<engine::Sprite> LightOnSprite;
    std::shared_ptr<engine::Sprite> LightOffSprite;

    // The road builder's object: its children are the pieces in driving order.
    engine::Ref<engine::Transform> Roads;
    int nextRoad = 0;
    float accelarateRate = 10.0f;
    float decclerateRate = 2.0f;
    bool cityPanelShown = false;
    bool GameOver = false;
    bool skidForPickUp = false;
    // Set and cleared by the HUD while the screen is held.
    bool TouchDetected = false;
    engine::Gradient SkidMarkColor;
    engine::Ref<engine::Transform> thisCar;
    engine::Ref<engine::SpriteRenderer> SR;

    // Second chance (game manager).
    engine::Ref<engine::ParticleSystem> CarSmoke;
    bool ContinueState = false;

    // Crash.
    bool DeadCrossingSet = false;
    std::shared_ptr<engine::Sprite> collisoinSprite;
    engine::Ref<engine::GameObject> lastLocationPopUp;

    // Passengers.
    std::vector<engine::Ref<ManController>> MenToPickUpList;
    int currentManIndex = 0;
    bool DontShowTexting = false;
    engine::Ref<engine::GameObject> MoneyParticle; // particle template
    engine::Ref<engine::GameObject> CashText;      // rich-text template

    // Car look.
    engine::Ref<engine::GameObject> CarShadow;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void chooseNextRoad();
    void MoveTarget();
    void turnONlight();
    void turnOfflight();
    void Run() { m_running = true; }
    void Stop() { m_running = false; }
    int CurrentNode() const { return actualRealNode; }

    // Stops and payment.
    void PickUpActivity();
    void StopActivity();
    void GiveMoney(const engine::Vector3& position, int cash);

    // The speed model of one physics step of `dt` seconds (FixedUpdate runs
    // it with the fixed step, then moves).
    void UpdateSpeed(float dt);

private:
    void SpawnSkidMarks();
    void DetachSkidMarks();
    void OnFinish();
    void OnCrash(const engine::Collision2D& collision);
    void StartLeg();
};

} // namespace taxi
