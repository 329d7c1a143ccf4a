#pragma once
// The flying-gems effect: a label with tween animations and gem particles
// that fly from the effect's source to a target.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace engine {
class RectTransform;
class Text;
class TweenAnimation;
} // namespace engine

namespace bottle_flip {

class FlyingsGems : public engine::Behaviour {
public:
    static constexpr int PARTICLES = 50;

    // Set in the scene.
    engine::Ref<engine::RectTransform> thisTransform;
    engine::Ref<engine::ParticleSystem> coinsParticles;
    float particleSpeed = 4.0f;
    engine::Ref<engine::Text> flyingGemsLabel;
    engine::Ref<engine::RectTransform> targetFrom;
    engine::Ref<engine::RectTransform> targetTo;

    std::vector<engine::Ref<engine::TweenAnimation>> flyingGemsTweeners;

    void Awake() override;
    void Show();
    void Hide();

private:
    engine::Routine FlyParticles();
    // One buffer shared by every instance, allocated once.
    static std::vector<engine::Particle>& Buffer();
};

} // namespace bottle_flip
