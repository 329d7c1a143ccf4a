#pragma once
// The worm: it turns to face its slide, stretches along it (the blend weight
// drops from 100 to 75, 30 or 0 for one, two or more tiles) and shrinks back
// when it arrives. Its two events drive the tile waves.
#include "helpers/EDirection.h"
#include "helpers/SceneSingleton.h"
#include "helpers/TemplateEvent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace maze_paint {

class CrelunePlayerController;
class Tile;

class WormPlayerView : public helpers::SceneSingleton<WormPlayerView> {
public:
    static constexpr const char* CLASS_NAME = "WormPlayerView";

    engine::Ref<engine::Transform> snakeTransform;
    // Its triggers "Run" (a slide starts) and "Hit" (the worm arrives).
    engine::Ref<engine::Animator> snakeAnimator;
    engine::Ref<engine::SkinnedMeshRenderer> BodyRenderer, EyesRenderer;
    float CollisionRadius = 0.5f;
    // Editor aid: a wire sphere of CollisionRadius would be drawn; nothing here draws gizmos.
    bool Test = false;
    helpers::TemplateEvent<Tile*> handleMovementEndedEvent;
    engine::Event<> handleMovementStartedEvent;

    void OnEnable() override;
    void OnDisable() override;
    void HandleMoveStarted(Tile* startTile, Tile* endTile);
    void HandleMoveEnded(Tile* startTile, Tile* endTile);
    void Rotate(int angle);
    // Up 180, Down 0, Right 270, Left 90, otherwise 0; nothing calls it.
    void RotateToDirection(helpers::EDirection direction);
    void AdjustSize(float value);
    bool IsMoving() const { return _isMoving; }
    float Weight() const;
    // The weight a slide over that many tiles stretches to.
    static float StretchWeight(int tiles);

private:
    void TweenWeight(float to, float seconds);

    engine::Ref<CrelunePlayerController> _playerController;
    engine::Subscription startedSubscription, endedSubscription;
    bool _isMoving = false;
};

} // namespace maze_paint
