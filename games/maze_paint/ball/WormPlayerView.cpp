/*
 * Drives the worm from the two movement events of the controller that GetComponentInParent finds.
 * A start event turns the model, sets blend shape 0 to 100 and tweens it down; an end event tweens
 * it back to 100. Each handler then raises an event of its own. _isMoving pairs the two: a start
 * is ignored while a slide runs, and an end is ignored when none does.
 */
#include "games/maze_paint/ball/WormPlayerView.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/field/Tile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/lib/Tween.h"

#include <cstdlib>
#include <exception>

namespace maze_paint {

void WormPlayerView::OnEnable() {
    _playerController = GetComponentInParent<CrelunePlayerController>();
    if (_playerController) {
        startedSubscription = _playerController->onPlayerMovementStartedEvent.Subscribe(
            [this](Tile* start, Tile* end, helpers::EDirection) { HandleMoveStarted(start, end); });
        endedSubscription = _playerController->onPlayerMovementEndedEvent.Subscribe(
            [this](Tile* start, Tile* end) { HandleMoveEnded(start, end); });
    }
    // A flag left true from before would make HandleMoveStarted ignore the next slide.
    _isMoving = false;
}

void WormPlayerView::OnDisable() {
    try {
        startedSubscription.Reset();
        endedSubscription.Reset();
    } catch (const std::exception& e) {
        engine::LogWarning(e.what());
    }
}

float WormPlayerView::StretchWeight(int tiles) {
    if (tiles == 1)
        return 75.0f;
    if (tiles == 2)
        return 30.0f;
    return 0.0f;
}

void WormPlayerView::HandleMoveStarted(Tile* startTile, Tile* endTile) {
    if (!startTile || !endTile || startTile == endTile || _isMoving)
        return;
    _isMoving = true;
    if (endTile->X() < startTile->X())
        Rotate(90);
    else if (endTile->X() > startTile->X())
        Rotate(270);
    else if (endTile->Y() < startTile->Y())
        Rotate(0);
    else if (endTile->Y() > startTile->Y())
        Rotate(180);
    // A slide changes one coordinate, so the difference of the coordinate sums is its length: from
    // (2, 3) to (5, 3) it is |8 - 5| = 3.
    const int tiles = std::abs((endTile->X() + endTile->Y()) - (startTile->X() + startTile->Y()));
    // The old tween has to go first, or a shrink still running would go on writing the weight over
    // the 100 set next.
    engine::Tween::Kill(this);
    AdjustSize(100.0f);
    GameConfig* config = GameConfig::HasInstance() ? GameConfig::GetInstance() : nullptr;
    TweenWeight(StretchWeight(tiles), config ? config->expandAnimTime : 0.1f);
    if (snakeAnimator)
        snakeAnimator->SetTrigger("Run");
    handleMovementStartedEvent.Raise();
}

void WormPlayerView::HandleMoveEnded(Tile*, Tile* endTile) {
    if (!_isMoving)
        return;
    _isMoving = false;
    engine::Tween::Kill(this);
    GameConfig* config = GameConfig::HasInstance() ? GameConfig::GetInstance() : nullptr;
    TweenWeight(100.0f, config ? config->shrinkAnimTime : 0.3f);
    if (snakeAnimator)
        snakeAnimator->SetTrigger("Hit");
    // Raised last, so a listener that asks IsMoving() already gets false.
    handleMovementEndedEvent.Invoke(endTile);
}

void WormPlayerView::Rotate(int angle) {
    if (snakeTransform)
        snakeTransform->SetLocalRotation(engine::Quaternion::Euler(0.0f, static_cast<float>(angle), 0.0f));
}

void WormPlayerView::RotateToDirection(helpers::EDirection direction) {
    switch (direction) {
    case helpers::EDirection::Up:
        Rotate(180);
        break;
    case helpers::EDirection::Right:
        Rotate(270);
        break;
    case helpers::EDirection::Left:
        Rotate(90);
        break;
    default:
        Rotate(0);
        break;
    }
}

void WormPlayerView::AdjustSize(float value) {
    for (const auto& renderer : {BodyRenderer, EyesRenderer})
        if (renderer && renderer->blendShapeCount() > 0)
            renderer->SetBlendShapeWeight(0, value);
}

// Reads the body only, since AdjustSize gives both meshes the same weight; without a blend shape
// it reports 100, the weight at rest.
float WormPlayerView::Weight() const {
    return BodyRenderer && BodyRenderer->blendShapeCount() > 0 ? BodyRenderer->GetBlendShapeWeight(0) : 100.0f;
}

void WormPlayerView::TweenWeight(float to, float seconds) {
    // Both callbacks test this reference on each call; once it is empty, the getter gives 0 and
    // the setter does nothing.
    engine::Ref<WormPlayerView> self = this;
    engine::Tween::To([self] { return self ? self->Weight() : 0.0f; },
                      [self](float v) {
                          if (self)
                              self->AdjustSize(v);
                      },
                      to, seconds)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(this);
}

} // namespace maze_paint
