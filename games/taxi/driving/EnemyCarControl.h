#pragma once
// A vehicle or train of the crossing traffic: a dynamic body without gravity
// driven by velocity along its heading, keeping to the speed of the vehicle
// in front when close; vanishes at the far side; on touching the taxi it
// records its crossing for the second chance.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include <array>
#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody2D;
class Sprite;
} // namespace engine

namespace taxi {

class CarSpawner;
class TargetWalker;
class TrainSpwaner;

class EnemyCarControl : public engine::Behaviour {
public:
    static constexpr float FOLLOW_DISTANCE = 2.5f;
    static constexpr float HORN_RANGE = 13.0f;

    EnemyCarControl();
    EnemyCarControl(const EnemyCarControl& other) = default;

    engine::Ref<engine::Rigidbody2D> rb;
    float speed = 5.0f;
    float FixedSpeed = 5.0f;
    bool hitByCar = false;
    bool followPath = false;
    bool isTrain = false;
    std::array<std::shared_ptr<engine::Sprite>, 2> TrainSprite;
    engine::Ref<engine::GameObject> PreviousCar;
    engine::Ref<engine::Transform> PreviousCarTransform;
    engine::Ref<EnemyCarControl> previousCarEnemyControl;
    engine::Ref<engine::Transform> thisCar;
    engine::Ref<CarSpawner> CS;
    engine::Ref<TrainSpwaner> TS;
    engine::Ref<engine::AudioSource> ASTrain;
    std::shared_ptr<engine::AudioClip> TrainHorn;
    engine::Ref<TargetWalker> Car;
    engine::Vector2 directionVector;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void SetPreviousCar(engine::GameObject* previous);
    void BlowHorn();

    // Heading from a body angle: -90 -> (1, 0); 90 -> (-1, 0); +-180 ->
    // (0, -1); anything else (0, 1). Angles compare with a small tolerance.
    static engine::Vector2 DirectionFromAngle(float degrees);
    // The vehicle's first physics-step work (tests call it to skip the wait).
    void TakeBody();

private:
    bool bodyTaken = false;
};

} // namespace taxi
