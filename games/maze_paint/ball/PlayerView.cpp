/*
 * Dresses the ball in the theme's colours and plays its effects as the controller reports each
 * slide. Start waits for the theme's initEvent, and Init then finds the controller, subscribes and
 * applies the colours. A slide's start drives the trails and movement particles, its end swaps
 * these for the collision particles, and the separate collision event drives only the scale pulse.
 */
#include "games/maze_paint/ball/PlayerView.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/themes/ThemeMaterials.h"

#include "engine/core/GameObject.h"
#include "engine/lib/Tween.h"
#include "engine/render/TrailRenderer.h"

namespace maze_paint {

void PlayerView::Start() {
    if (!ThemeMaterials::HasInstance())
        return;
    _worldColorManager = ThemeMaterials::GetInstance();
    engine::Ref<PlayerView> self = this;
    // The listener tests a Ref instead of using a bare this, because the view may be gone when the
    // theme is ready.
    _worldColorManager->initEvent.AddListener([self] {
        if (self)
            self->Init();
    });
}

void PlayerView::Init() {
    // A controller that is already assigned wins over the one found among the parents.
    if (!playerController)
        playerController = GetComponentInParent<CrelunePlayerController>();
    if (playerController) {
        collisionSubscription = playerController->collisionEvent.Subscribe([this] { OnCollision(); });
        startedSubscription = playerController->onPlayerMovementStartedEvent.Subscribe(
            [this](Tile*, Tile*, helpers::EDirection) { OnMovementStarted(); });
        endedSubscription =
            playerController->onPlayerMovementEndedEvent.Subscribe([this](Tile*, Tile*) { OnMovementEnded(); });
    }
    if (SetupParticlesColorEnabled)
        SetupParticles();
    if (SetupBallColorEnabled)
        SetupBallColor();
}

void PlayerView::SetupParticles() {
    if (!_worldColorManager)
        return;
    // Colours each system and the particle systems below it, so an effect built from several parts
    // gets one colour. Either reference may be null.
    for (engine::ParticleSystem* system : {movementParticles.get(), collisionParticles.get()})
        if (system)
            for (auto* part : system->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
                part->main.startColor = engine::MinMaxGradient(_worldColorManager->ParticlesColor);
}

void PlayerView::OnMovementStarted() {
    if (trailRendererParent)
        for (auto* trail : trailRendererParent->gameObject()->GetComponentsInChildren<engine::TrailRenderer>(true)) {
            // The trail is made active and enabled first, then cleared, so no line from an earlier
            // slide joins the new one.
            trail->gameObject()->SetActive(true);
            trail->SetEnabled(true);
            trail->Clear();
        }
    if (movementParticles)
        movementParticles->Play();
}

// Called when the tween completes. With the controller's default factor of 0.835 the scale pulse
// has begun by then, so the burst follows it.
void PlayerView::OnMovementEnded() {
    if (movementParticles)
        movementParticles->Stop();
    if (collisionParticles)
        collisionParticles->Play();
}

void PlayerView::SetupBallColor() {
    if (!ballRenderer || !_worldColorManager)
        return;
    // Without a scheme the material keeps the colour it has.
    if (auto scheme = _worldColorManager->ColorScheme())
        ballRenderer->material()->SetColor(scheme->BallColor());
}

void PlayerView::OnCollision() {
    if (!ballRenderer)
        return;
    engine::Transform* ball = ballRenderer->transform();
    engine::Tween::Kill(ball);
    const engine::Vector3 rest = ball->localScale();
    // One pulse, out and back: a scale of 0.5 reaches 0.6 after 0.06 s and returns to 0.5 at 0.12
    // s.
    engine::Tween::Scale(ball, rest * 1.2f, 0.06f).SetLoops(2, engine::LoopType::Yoyo);
}

} // namespace maze_paint
