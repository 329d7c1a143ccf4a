/*
 * Plays a gem burst: the label's tweens restart while particles are steered towards a target frame
 * by frame. Awake collects the tweens that Show later replays, and Show also starts the routine
 * that moves the particles. Hide only switches the label off; the routine runs on until the
 * particle system stops playing.
 */
#include "games/bottle_flip/ui/FlyingsGems.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/lib/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bottle_flip {

std::vector<engine::Particle>& FlyingsGems::Buffer() {
    // Sharing works because each step refills the buffer and writes it back before yielding, so
    // nothing in it has to last across frames.
    static std::vector<engine::Particle> particles(PARTICLES);
    return particles;
}

void FlyingsGems::Awake() {
    flyingGemsTweeners.clear();
    if (flyingGemsLabel)
        for (engine::TweenAnimation* animation : flyingGemsLabel->gameObject()->GetComponents<engine::TweenAnimation>())
            flyingGemsTweeners.emplace_back(animation);
}

void FlyingsGems::Show() {
    if (thisTransform && targetFrom)
        thisTransform->SetPosition(targetFrom->position());
    if (flyingGemsLabel)
        flyingGemsLabel->gameObject()->SetActive(true);
    for (auto& animation : flyingGemsTweeners)
        if (animation)
            animation->Restart();
    StartRoutine(FlyParticles());
}

void FlyingsGems::Hide() {
    if (flyingGemsLabel)
        flyingGemsLabel->gameObject()->SetActive(false);
}

engine::Routine FlyingsGems::FlyParticles() {
    if (!coinsParticles)
        co_return;
    coinsParticles->Play();
    coinsParticles->Emit(PARTICLES);
    std::vector<engine::Particle>& particles = Buffer();
    while (coinsParticles && coinsParticles->isPlaying()) {
        int count = coinsParticles->GetParticles(particles.data(), PARTICLES);
        if (targetTo) {
            engine::Vector3 to = targetTo->position();
            // Each frame covers a share of the remaining distance, so gems slow down as they close
            // in: at speed 4 and a 0.02 s frame, t is 0.08, or 8%.
            float t = engine::Time::deltaTime() * particleSpeed;
            for (int i = 0; i < count; ++i)
                if (engine::Vector3::Distance(particles[i].position, to) > 0.1f)
                    particles[i].position = engine::Vector3::Lerp(particles[i].position, to, t);
        }
        coinsParticles->SetParticles(particles.data(), count);
        co_await engine::NextFrame{};
    }
}

} // namespace bottle_flip
