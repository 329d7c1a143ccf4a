#pragma once
// Covers the tiles under the sliding ball: every physics step, and once more
// when the slide ends, the whole straight run from the slide's start to the
// tile nearest the ball, so no tile is missed whatever the step length.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace maze_paint {

class CrelunePlayerController;
class GridHelper;
class Tile;

class TilePainter : public engine::Behaviour {
public:
    engine::Ref<CrelunePlayerController> playerController;
    engine::Ref<GridHelper> gridHelper;

    TilePainter() = default;
    TilePainter(const TilePainter& other) : Behaviour(other), playerController(other.playerController) {}

    bool IsMoving() const { return isMoving; }
    bool IsHorizontalMovement() const { return isHorizontal; }
    bool IsGrowingMovement() const { return isGrowing; }

    void Start() override;
    void FixedUpdate() override { PaintTiles(); }
    void Init();
    void OnPlayerMovementStarted(Tile* startTile, Tile* endTile);
    void OnPlayerMovementEnded();
    void PaintTiles();

private:
    engine::Ref<Tile> _startMovementTile, _endMovementTile;
    // Declared beside the slide's ends; nothing reads it.
    engine::Ref<Tile> prevTile;
    engine::Subscription startedSubscription, endedSubscription;
    bool isMoving = false, isHorizontal = false, isGrowing = false;
};

} // namespace maze_paint
