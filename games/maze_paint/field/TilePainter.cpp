/*
 * Follows the ball's slides and covers the floor tiles it has passed. Start waits for the player's
 * initEvent, and Init then finds the grid helper, listens for the start and end of slides, and
 * covers the tile the ball rests on. Between those two events PaintTiles does the work, using the
 * start tile and axis recorded when the slide began.
 */
#include "games/maze_paint/field/TilePainter.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/field/GridHelper.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/field/Tile.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace maze_paint {

void TilePainter::Start() {
    if (!playerController || !playerController->player)
        return;
    engine::Ref<TilePainter> self = this;
    // The listener checks the reference when the event fires, because the painter may be gone by
    // then.
    playerController->player->initEvent.AddListener([self] {
        if (self)
            self->Init();
    });
}

void TilePainter::Init() {
    if (ObrintGrid* grid = ObrintGrid::GetInstance())
        gridHelper = grid->GetComponent<GridHelper>();
    startedSubscription = playerController->onPlayerMovementStartedEvent.Subscribe(
        [this](Tile* start, Tile* end, helpers::EDirection) { OnPlayerMovementStarted(start, end); });
    endedSubscription =
        playerController->onPlayerMovementEndedEvent.Subscribe([this](Tile*, Tile*) { OnPlayerMovementEnded(); });
    if (gridHelper)
        if (Tile* nearest = gridHelper->GetClosestTile(transform()->position()); nearest && nearest->IsFree())
            nearest->CoverByPlayer(true);
}

// Both tiles must be non-null. A slide from (2, 3) to (6, 3) is horizontal and growing; the way
// back is horizontal and not growing.
void TilePainter::OnPlayerMovementStarted(Tile* startTile, Tile* endTile) {
    isMoving = true;
    _startMovementTile = startTile;
    _endMovementTile = endTile;
    isHorizontal = startTile->X() != endTile->X();
    isGrowing = isHorizontal ? startTile->X() < endTile->X() : startTile->Y() < endTile->Y();
}

void TilePainter::OnPlayerMovementEnded() {
    // This has to come before isMoving is cleared, or PaintTiles would return at once and the last
    // stretch would stay uncovered.
    PaintTiles();
    isMoving = false;
}

void TilePainter::PaintTiles() {
    if (!isMoving || !gridHelper || !_startMovementTile)
        return;
    Tile* current = gridHelper->GetClosestTile(transform()->position());
    if (!current || current == _startMovementTile.get())
        return;
    const Tile* start = _startMovementTile.get();
    if (isHorizontal) {
        // Sorting the ends lets one loop serve both directions. Tiles already passed are offered
        // again at each call, and the interval in CoverByPlayer drops the repeats; walls are
        // skipped because covering one throws.
        int from = std::min(start->X(), current->X()), to = std::max(start->X(), current->X());
        for (int x = from; x <= to; ++x)
            if (Tile* t = gridHelper->TryGetCell(x, start->Y()); t && t->IsFree())
                t->CoverByPlayer(false);
    } else {
        int from = std::min(start->Y(), current->Y()), to = std::max(start->Y(), current->Y());
        for (int y = from; y <= to; ++y)
            if (Tile* t = gridHelper->TryGetCell(start->X(), y); t && t->IsFree())
                t->CoverByPlayer(false);
    }
}

} // namespace maze_paint
