#pragma once
// A jelly box with a physics step of its own: eight point masses at the
// corners of the object's box, joined by springs along every edge and
// diagonal, with a pressure that keeps the hull near its rest volume. It
// lands on what lies below it, jumps after a random wait, and starts over
// when it leaves the play area (the trigger on the layer "Play Area") or its
// numbers break down. The object carries a kinematic body and a trigger
// collider, so the engine tells it what it enters and leaves.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class SphereCollider;
}

namespace maze_paint {

class SoftBodyPrototype : public engine::Behaviour {
public:
    static constexpr const char* PLAY_AREA_LAYER = "Play Area";

    struct PointMass {
        engine::Vector3 position, velocity;
    };
    struct Spring {
        int a = 0, b = 0;
        float restLength = 0.0f;
    };

    float SpringStiffness = 120.0f;
    float SpringDamping = 2.0f;
    float PressureMultiplier = 20.0f;
    float JumpWaitMin = 1.0f, JumpWaitMax = 3.0f; // seconds
    float JumpSpeed = 6.0f;
    float BounceCoefficient = 0.3f;
    float SlideCoefficient = 0.9f;
    float pointRadius = 0.05f;

    std::array<PointMass, 8> points{};

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

    float Volume() const;
    bool JumpPending() const { return jumpArmed; }
    void Respawn(const std::string& reason);

private:
    void PlacePoints();
    void AddSpringForces(std::array<engine::Vector3, 8>& forces) const;
    void AddPressureForces(std::array<engine::Vector3, 8>& forces) const;
    void ResolveOverlaps(PointMass& point);
    engine::Vector3 Centroid() const;
    bool Broken() const;
    std::string LogName() const;

    std::vector<Spring> springs;
    engine::Vector3 startPosition, startScale{1.0f, 1.0f, 1.0f};
    float restVolume = 1.0f;
    float landingTime = 0.0f, jumpWait = 0.0f;
    bool jumpArmed = false;
    engine::Ref<engine::SphereCollider> probe;
};

} // namespace maze_paint
