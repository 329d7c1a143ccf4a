#pragma once
// Emits and simulates simple particles, drawn as camera-facing squares of
// their size and colour (textured by the material's main texture if any).
// Simulated once a frame by the render system in the animation phase, in
// scaled time (unscaled with main.useUnscaledTime).
//
// A system is alive from Play until it has stopped emitting and its last
// particle has died; a non-looping system stops emitting after `duration`.
// When it has finished, stopAction runs (Disable deactivates the object,
// Destroy destroys it).
#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace engine {

// A constant, or a random value between two constants per particle.
struct MinMaxCurve {
    float min = 0.0f;
    float max = 0.0f;
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : min(constant), max(constant) {}
    MinMaxCurve(float min, float max) : min(min), max(max) {}
    float constant() const { return max; }
    float Evaluate(float random01) const { return min + (max - min) * random01; }
};

struct MinMaxGradient {
    Color min = Color::white();
    Color max = Color::white();
    MinMaxGradient() = default;
    MinMaxGradient(const Color& constant) : min(constant), max(constant) {}
    MinMaxGradient(const Color& min, const Color& max) : min(min), max(max) {}
    Color color() const { return max; }
    Color Evaluate(float random01) const { return Color::Lerp(min, max, random01); }
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopAction { None, Disable, Destroy };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemShapeType { Cone, Sphere, Circle };

struct Particle {
    // In the system's simulation space.
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    Color32 startColor{255, 255, 255, 255};
    float rotation = 0.0f;
    std::uint32_t randomSeed = 0;
};

class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxCurve startRotation = 0.0f;
        MinMaxGradient startColor;
        // Times the world's gravity (0, -9.81, 0).
        MinMaxCurve gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second while emitting.
        MinMaxCurve rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };
    // Cone: along the object's +z, spread by `angle`, from a disc of
    // `radius`. Sphere: outwards from a ball of `radius`. Circle: outwards in
    // the xy plane.
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;
        float radius = 1.0f;
    };

    static constexpr float GRAVITY = -9.81f;

    ParticleSystem();
    // A copy starts with no live particles.
    ParticleSystem(const ParticleSystem& other);

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    std::uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits now, whether playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    bool isStopped() const { return !playing && !paused && particles.empty(); }
    bool isEmitting() const { return playing && emittingNow; }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles.size()); }
    // Seconds into the current cycle.
    float time() const { return cycleTime; }

    // Copies up to `size` live particles; answers how many.
    int GetParticles(Particle* buffer, int size) const;
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `size` of the buffer;
    // particles with no remaining lifetime die at the next step.
    void SetParticles(const Particle* buffer, int size);
    void SetParticles(const std::vector<Particle>& buffer);

    // One simulation step; the render system calls it every frame.
    void Simulate(float deltaTime);

    Bounds bounds() const override;
    Vector3 SortPoint() const override;
    void Draw(RenderContext& context) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void EmitOne();
    float Random01();
    void Finish();

    std::vector<Particle> particles;
    bool playing = false;
    bool paused = false;
    bool emittingNow = false;
    float cycleTime = 0.0f;
    float delayLeft = 0.0f;
    float emitCarry = 0.0f;
    std::size_t nextBurst = 0;
    std::uint32_t rngState = 1;
    bool seeded = false;
    bool finishing = false;
};

} // namespace engine
