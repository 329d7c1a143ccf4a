/*
 * Runs a particle effect from seeding to its stop action. Play resets the cycle; Simulate, unless
 * paused, then emits bursts and the steady rate through EmitOne, moves and ages the particles,
 * removes the dead and calls Finish once emission has ended and none are left. Particles stay in
 * their simulation space, so bounds and Draw convert local ones to world space. Random choices
 * share one rngState, so adding, removing or reordering a Random01 call changes the effect a given
 * seed produces.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

ParticleSystem::ParticleSystem() = default;

// Copies settings only. The run state keeps its defaults, seeded included, so the copy seeds
// itself on its first Play or Emit.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other), main(other.main), emission(other.emission), shape(other.shape), randomSeed(other.randomSeed),
      useAutoRandomSeed(other.useAutoRandomSeed) {}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (main.playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable() {
    // Deactivation ends the effect without its stop action.
    playing = paused = emittingNow = finishing = false;
    particles.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren)
        return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(false);
}

// Resumes a paused system where it was and leaves one already playing alone. Otherwise a new cycle
// starts, but particles still alive from an earlier run are kept.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (ps->paused) {
            ps->paused = false;
            continue;
        }
        if (ps->playing)
            continue;
        if (!ps->seeded) {
            ps->rngState = ps->useAutoRandomSeed
                               ? 0x9E3779B9u ^ (static_cast<std::uint32_t>(ps->GetInstanceID()) * 2654435761u)
                               : ps->randomSeed;
            // Zero would stay zero through every shift and XOR in Random01, so it is replaced.
            if (ps->rngState == 0)
                ps->rngState = 1;
            ps->seeded = true;
        }
        ps->playing = true;
        ps->emittingNow = true;
        ps->finishing = false;
        ps->cycleTime = 0.0f;
        ps->emitCarry = 0.0f;
        ps->nextBurst = 0;
        ps->delayLeft = ps->main.startDelay.Evaluate(ps->Random01());
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // Read before the flags are cleared: stopping an idle system must not set off the stop
        // action. Particles left alive play out in Simulate, which finishes the system when they
        // are gone.
        const bool wasActive = ps->playing || ps->paused || !ps->particles.empty();
        ps->playing = ps->paused = ps->emittingNow = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            ps->particles.clear();
        ps->finishing = wasActive;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        ps->paused = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        ps->particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!seeded) {
        rngState = useAutoRandomSeed ? 0x9E3779B9u ^ (static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u)
                                     : (randomSeed ? randomSeed : 1u);
        seeded = true;
    }
    for (int i = 0; i < count; ++i)
        EmitOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing || paused || !particles.empty())
        return true;
    if (!withChildren)
        return false;
    for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
        if (child != this && child->IsAlive(false))
            return true;
    return false;
}

// Steps the state by shift and XOR, then scales its top 24 bits, which a float holds exactly, to a
// value from 0 up to but not including 1. State 1 becomes 270369 and gives 1056 / 16777216, about
// 0.00006.
float ParticleSystem::Random01() {
    rngState ^= rngState << 13;
    rngState ^= rngState >> 17;
    rngState ^= rngState << 5;
    return static_cast<float>(rngState >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles.size()) >= main.maxParticles)
        return;
    Vector3 position = Vector3::zero();
    Vector3 direction = Vector3::forward();
    if (shape.enabled) {
        const float turn = Random01() * 2.0f * Mathf::PI;
        // The square root spreads points evenly over the disc, whose area grows with the radius
        // squared: a quarter of the draws fall below 0.25 and land within half the radius.
        const float spread = std::sqrt(Random01());
        switch (shape.shapeType) {
        case ParticleSystemShapeType::Cone: {
            // Position and tilt share one spread, so a particle starting at the centre goes
            // straight ahead and one at the rim leans by the full angle. The clamp stops short of
            // 90 degrees, where the tangent has no finite value.
            const float tilt = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad) * spread;
            direction = Vector3(std::cos(turn) * tilt, std::sin(turn) * tilt, 1.0f).normalized();
            position = Vector3(std::cos(turn), std::sin(turn), 0.0f) * (shape.radius * spread);
            break;
        }
        case ParticleSystemShapeType::Sphere: {
            // An even z gives even directions over the sphere. The cube root below does for volume
            // what the square root does for area: a draw of 0.125 lands at half the radius.
            const float z = Random01() * 2.0f - 1.0f;
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = Vector3(r * std::cos(turn), r * std::sin(turn), z);
            position = direction * (shape.radius * std::cbrt(Random01()));
            break;
        }
        case ParticleSystemShapeType::Circle:
            direction = Vector3(std::cos(turn), std::sin(turn), 0.0f);
            position = direction * (shape.radius * spread);
            break;
        }
    }
    Particle p;
    p.startLifetime = std::max(0.0001f, main.startLifetime.Evaluate(Random01()));
    p.remainingLifetime = p.startLifetime;
    p.startSize = main.startSize.Evaluate(Random01());
    p.startColor = Color32(main.startColor.Evaluate(Random01()));
    p.rotation = main.startRotation.Evaluate(Random01());
    // Kept so that Simulate draws from the same point of the gravity range for this particle at
    // every step.
    p.randomSeed = rngState;
    const float speed = main.startSpeed.Evaluate(Random01());
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform()->TransformPoint(position);
        p.velocity = transform()->TransformDirection(direction) * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    particles.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (paused)
        return;
    const float dt = deltaTime * main.simulationSpeed;
    if (playing && emittingNow) {
        if (delayLeft > 0.0f) {
            delayLeft -= dt;
        } else {
            cycleTime += dt;
            // Bursts are taken in list order, so they need ascending times: a late one holds back
            // those after it. With emission off, due bursts are passed over, not saved up.
            while (nextBurst < emission.bursts.size() && emission.bursts[nextBurst].time <= cycleTime)
                if (emission.enabled)
                    Emit(emission.bursts[nextBurst++].count);
                else
                    ++nextBurst;
            if (emission.enabled) {
                // The fraction carries over, or low rates would never emit: rate 10 at 0.016
                // seconds adds 0.16 a step, and the seventh step reaches 1.12, emits one and keeps
                // 0.12.
                emitCarry += emission.rateOverTime.Evaluate(Random01()) * dt;
                const int whole = static_cast<int>(emitCarry);
                emitCarry -= static_cast<float>(whole);
                Emit(whole);
            }
            if (cycleTime >= main.duration) {
                if (main.loop && main.duration > 0.0f) {
                    // Keeps the overshoot so loops do not drift: 5.02 with duration 5 goes on from
                    // 0.02.
                    cycleTime = std::fmod(cycleTime, main.duration);
                    nextBurst = 0;
                } else {
                    emittingNow = false;
                }
            }
        }
    }

    Vector3 gravity(0.0f, GRAVITY, 0.0f);
    // Local particles need world down expressed in the object's axes, so they fall downwards
    // however it is turned.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
        gravity = transform()->InverseTransformDirection(gravity);
    for (Particle& p : particles) {
        p.remainingLifetime -= dt;
        p.velocity +=
            gravity * (main.gravityModifier.Evaluate(static_cast<float>(p.randomSeed & 0xFFFF) / 65535.0f) * dt);
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    if (playing && !emittingNow && particles.empty()) {
        playing = false;
        finishing = true;
    }
    // Comes last because the stop action may deactivate the object, and OnDisable empties the
    // particle list.
    if (finishing && !playing && particles.empty())
        Finish();
}

void ParticleSystem::Finish() {
    finishing = false;
    switch (main.stopAction) {
    case ParticleSystemStopAction::Disable:
        gameObject()->SetActive(false);
        break;
    case ParticleSystemStopAction::Destroy:
        Destroy(gameObject());
        break;
    case ParticleSystemStopAction::None:
        break;
    }
}

int ParticleSystem::GetParticles(Particle* buffer, int size) const {
    if (!buffer || size <= 0)
        return 0;
    const int count = std::min(size, particleCount());
    std::copy_n(particles.begin(), count, buffer);
    return count;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles;
    return particleCount();
}

void ParticleSystem::SetParticles(const Particle* buffer, int size) {
    if (!buffer || size <= 0) {
        particles.clear();
        return;
    }
    // A negative limit counts as zero, or the range would end before its start.
    particles.assign(buffer, buffer + std::min(size, std::max(main.maxParticles, 0)));
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer) {
    SetParticles(buffer.data(), static_cast<int>(buffer.size()));
}

// One point for the whole system; Draw does not sort the particles but emits them in list order.
Vector3 ParticleSystem::SortPoint() const {
    return transform()->position();
}

Bounds ParticleSystem::bounds() const {
    if (particles.empty())
        return Renderer::bounds();
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    auto world = [&](const Particle& p) { return local ? transform()->TransformPoint(p.position) : p.position; };
    Bounds b(world(particles.front()), Vector3::zero());
    for (const Particle& p : particles)
        b.Encapsulate(Bounds(world(p), Vector3::one() * p.startSize));
    return b;
}

void ParticleSystem::Draw(RenderContext& context) {
    if (particles.empty())
        return;
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const Color tint = DrawColor();
    DrawList& list = context.list;
    list.BeginTriangles(context.view, gameObject()->name, tint, DrawTexture());
    for (const Particle& p : particles) {
        const Vector3 at = context.ToCamera(local ? toWorld.MultiplyPoint3x4(p.position) : p.position);
        if (at.z < context.nearPlane() || at.z > context.farPlane())
            continue;
        const Vector2 center = context.CameraToPixel(at);
        const float half = 0.5f * p.startSize * context.PixelsPerUnitAt(at.z);
        // The half size in pixels, split along the turned axes. At size 2 and 50 pixels per unit,
        // half is 50: rotation 0 puts the first corner at (-50, -50) from the centre and rotation
        // 90 moves it to (50, -50).
        const float c = std::cos(p.rotation * Mathf::Deg2Rad) * half, s = std::sin(p.rotation * Mathf::Deg2Rad) * half;
        // Screen y points down, so a positive rotation turns clockwise on screen.
        const Vector2 corners[4] = {center + Vector2(-c + s, -s - c), center + Vector2(c + s, s - c),
                                    center + Vector2(c - s, s + c), center + Vector2(-c - s, -s + c)};
        list.AddQuad(corners, Color32(Color(p.startColor) * tint));
    }
    list.EndTriangles();
}

} // namespace engine
