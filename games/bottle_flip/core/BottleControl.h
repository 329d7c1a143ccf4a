#pragma once
// The player's bottle: a kick sets its velocity, its spin is driven by script
// so it comes down upright, a contact with an upward-facing surface ends the
// flight, the "Ground" layer or a fall below y = -1 kills it.
#include "games/bottle_flip/core/BottlesSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/lib/StateMachine.h"
#include "engine/lib/Subject.h"

#include <functional>
#include <memory>

namespace engine {
class BoxCollider;
class Rigidbody;
class Transform;
} // namespace engine

namespace bottle_flip {

struct BottleStatus {
    float travelledDistance = 0.0f;
    bool isLanded = false;
};

class BottleControl : public engine::Behaviour {
public:
    enum class State { Grounded = 0, InAir = 1, Died = 2, Undefined = 3 };
    using BottleCrashedDelegate = std::function<void()>;

    static engine::Ref<BottleControl> Instance;

    // Set in the scene.
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::GameObject> steam;
    float firstKickPower = 1.0f;
    engine::Vector3 firstKickVector{2.615f, 11.138f, 0.0f};
    float secondKickPower = 1.0f;
    engine::Vector3 secondKickVector{2.615f, 11.138f, 0.0f};
    float torqPower = -720.0f;
    int flips = 2;
    engine::Ref<engine::BoxCollider> box;
    float overshootTimeKoeff = 1.6f;
    float gravity = 25.082f;
    float speedKoeff = 1.0f;
    std::shared_ptr<BottlesSettings> bottlesSettings;

    void Kick();
    void ResetJumps() { jumps = 0; }
    void SpawnAtPosition(const engine::Vector3& worldPos);
    void ReviveAtPosition(const engine::Vector3& worldPos);
    engine::Subject<BottleStatus>& BottleStatusAsObservable() { return statusStream; }
    engine::Event<> OnBottleCrashed;

    bool IsInAir() const { return isInAir; }
    int TotalLanded() const { return totalLanded; }
    void SetSpeedKoeff(float v) { speedKoeff = v; }
    void SetOvershootKoeff(float v) { overshootTimeKoeff = v; }
    void ShowSteam();
    void HideSteam();
    void UpdateModel();

    // Read-outs of the flight (tests, the developer overlay).
    std::optional<State> CurrentState() const { return fsm.State(); }
    int Jumps() const { return jumps; }
    float StartAngle() const { return startAngle; }
    float FinishAngle() const { return finishAngle; }
    float JumpHalfTime() const { return jumpHalfTime; }
    const BottleStatus& Status() const { return currentStatus; }
    // The body's turn about z in [0, 360): 0 is upright.
    float BodyAngle() const;
    engine::Vector3 KickVelocity(int kickNumber) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Died_Enter();
    void UpdateStatus();
    void Land();

    engine::StateMachine<State> fsm;
    engine::Subject<BottleStatus> statusStream;
    engine::Subscription bottleChanged;
    bool isInAir = false;
    int jumps = 0;
    float jumpTimer = 0.0f;
    float jumpHalfTime = 0.0f;
    float startAngle = 0.0f;
    float finishAngle = 0.0f;
    float startX = 0.0f;
    std::int64_t lastKickFrame = -100;
    std::int64_t lastCollideFrame = -100;
    int totalLanded = 0;
    bool slowed = false;
    BottleStatus currentStatus;
};

} // namespace bottle_flip
