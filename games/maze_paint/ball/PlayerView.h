/*
 * Holds the parts of the ball's look and the switches that decide which of them take the theme's
 * colours. The references are optional: each effect is skipped when its own is null.
 */
#pragma once
// The plain ball's look: its colour from the level's scheme, its trails
// (cleared and started with every slide), and a short squash at each wall
// it hits.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace maze_paint {

class CrelunePlayerController;
class ThemeMaterials;

class PlayerView : public engine::Behaviour {
public:
    // Every trail renderer found under this transform is restarted with a slide.
    engine::Ref<engine::Transform> trailRendererParent;
    // When left empty, Init looks for one among the parents.
    engine::Ref<CrelunePlayerController> playerController;
    engine::Ref<engine::Renderer> ballRenderer;
    engine::Ref<engine::ParticleSystem> movementParticles, collisionParticles;
    // The two switches affect colouring only; particles still play and the ball still pulses when
    // they are off.
    bool SetupParticlesColorEnabled = true;
    bool SetupBallColorEnabled = true;

    PlayerView() = default;
    // Takes the references and switches but no theme or subscriptions; the copy gets these through
    // its own Start and Init.
    PlayerView(const PlayerView& other)
        : Behaviour(other), trailRendererParent(other.trailRendererParent), playerController(other.playerController),
          ballRenderer(other.ballRenderer),
          movementParticles(other.movementParticles), collisionParticles(other.collisionParticles),
          SetupParticlesColorEnabled(other.SetupParticlesColorEnabled),
          SetupBallColorEnabled(other.SetupBallColorEnabled) {}

    void Start() override;
    void Init();
    void SetupBallColor();
    void SetupParticles();
    void OnMovementStarted();
    void OnMovementEnded();

private:
    void OnCollision();

    engine::Ref<ThemeMaterials> _worldColorManager;
    // Their handlers capture this view directly, so they belong to this object alone.
    engine::Subscription collisionSubscription, startedSubscription, endedSubscription;
};

} // namespace maze_paint
