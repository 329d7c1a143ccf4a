#pragma once
// Cell and nearest-tile queries over the grid on the same object.
#include "helpers/SceneSingleton.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <vector>

namespace maze_paint {

class ObrintGrid;
class Tile;

class GridHelper : public helpers::SceneSingleton<GridHelper> {
public:
    static constexpr const char* CLASS_NAME = "GridHelper";

    engine::Ref<ObrintGrid> grid;

    GridHelper() { SetReceivesFrameCallbacks(false); }

    // The grid's tiles, [x, y] in one array of fieldSizeX x fieldSizeY (x major).
    const std::vector<engine::Ref<Tile>>& Tiles() const;
    // Does nothing; kept for callers that name it.
    void PerformActionOverTiles(Tile* startTile, Tile* endTile, const std::function<void(Tile*)>& action) const {}
    bool PointInsideField(int x, int y) const;
    Tile* TryGetCell(int x, int y) const;
    // Scans every cell (x ascending, then y); the first of equally near tiles wins.
    Tile* GetClosestTile(const engine::Vector3& pos) const;
    float MinTileZ() const;
    float MaxTileZ() const;
};

} // namespace maze_paint
