/*
 * Waits for the world's game launch, builds the field and follows the painting of its floor. Awake
 * registers Init, which creates the grid, counts the free tiles and listens for each one's paint
 * event. Those events raise a counter until it equals the total, and Victory then tells the world.
 */
#include "games/maze_paint/field/GridManager.h"

#include "games/maze_paint/field/GridBuilder.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/levels/WorldManager.h"

namespace maze_paint {

void GridManager::Awake() {
    _worldManager = WorldManager::GetInstance();
    if (!_worldManager)
        return;
    engine::Ref<GridManager> self = this;
    _worldManager->FireOnGameLaunch([self] {
        if (self)
            self->Init();
    });
}

void GridManager::Init() {
    if (inited || !gridBuilder)
        return;
    // Set before the build so a second launch call can't count tiles or add listeners twice. With
    // no builder it stays false, and a later call can still succeed.
    inited = true;
    _grid = gridBuilder->grid;
    // Must precede the loop, which reads the size and tiles that this call creates.
    CreateGrid();
    if (!_grid)
        return;
    engine::Ref<GridManager> self = this;
    for (int x = 0; x < _grid->fieldSizeX; ++x)
        for (int y = 0; y < _grid->fieldSizeY; ++y) {
            Tile* tile = _grid->TileAt(x, y);
            if (!tile || !tile->IsFree())
                continue;
            ++totalFreeTiles;
            if (tile->IsPainted) {
                // Counts towards both totals: with 100 floor tiles and one already painted, 99
                // events remain to victory.
                ++paintedFreeTiles;
                continue; // its paint event has gone
            }
            tile->OnPaintedEvent.AddListener([self] {
                if (self)
                    self->OnTilePainted();
            });
        }
}

void GridManager::CreateGrid() {
    if (!_worldManager)
        return;
    const auto& info = _worldManager->LevelInfo();
    gridBuilder->GenerateGrid(info->TargetTMX, info->fieldRotationParameter);
}

void GridManager::OnTilePainted() {
    ++paintedFreeTiles;
    if (paintedFreeTiles == totalFreeTiles)
        Victory();
}

void GridManager::Victory() {
    // A win reached another way is not reported again.
    if (_worldManager && !_worldManager->IsGameWin())
        _worldManager->WinGame();
}

// Points into the grid's own list, so clearing the grid empties it for the holder; null until Init
// has found a grid.
const std::vector<engine::Ref<Tile>>* GridManager::Tiles() const {
    return _grid ? &_grid->allTiles : nullptr;
}

} // namespace maze_paint
