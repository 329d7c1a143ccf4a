/*
 * Colours the ball and pulses it at each collision. Start only registers for the theme's
 * initEvent; Init then finds the controller and applies the colour, so nothing is set up when
 * there is no ThemeMaterials instance.
 */
#include "games/maze_paint/PlayerView.h"

#include "games/maze_paint/CrelunePlayerController.h"
#include "games/maze_paint/ThemeMaterials.h"

#include "engine/core/GameObject.h"
#include "engine/lib/Tween.h"

namespace maze_paint {

void PlayerView::Start() {
    if (!ThemeMaterials::HasInstance())
        return;
    _worldColorManager = ThemeMaterials::GetInstance();
    engine::Ref<PlayerView> self = this;
    // The listener holds a Ref to the view and tests it, so a view that is gone by then is
    // skipped.
    _worldColorManager->initEvent.AddListener([self] {
        if (self)
            self->Init();
    });
}

void PlayerView::Init() {
    if (!playerController)
        playerController = GetComponentInParent<CrelunePlayerController>();
    if (playerController)
        collisionSubscription = playerController->collisionEvent.Subscribe([this] { OnCollision(); });
    if (SetupBallColorEnabled)
        SetupBallColor();
}

void PlayerView::SetupBallColor() {
    if (!ballRenderer || !_worldColorManager)
        return;
    if (auto scheme = _worldColorManager->ColorScheme())
        ballRenderer->material()->SetColor(scheme->BallColor());
}

void PlayerView::OnCollision() {
    if (!ballRenderer)
        return;
    engine::Transform* ball = ballRenderer->transform();
    engine::Tween::Kill(ball);
    const engine::Vector3 rest = ball->localScale();
    // Two yoyo loops make one pulse: a scale of 1 grows to 1.2 in 0.06 s and is back at 1 after
    // 0.12 s.
    engine::Tween::Scale(ball, rest * 1.2f, 0.06f).SetLoops(2, engine::LoopType::Yoyo);
}

} // namespace maze_paint
