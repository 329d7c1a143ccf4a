/*
 * Answers position questions about the grid without changing it. Cell queries check the bounds
 * before asking the grid for a tile, the nearest-tile query scans every cell, and the two Z
 * queries walk the grid's tile list. Each copes with a missing grid by returning an empty list,
 * false, null or a fixed limit.
 */
#include "games/maze_paint/field/GridHelper.h"

#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/field/Tile.h"

#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"

#include <limits>

namespace maze_paint {

const std::vector<engine::Ref<Tile>>& GridHelper::Tiles() const {
    // A static list, so the returned reference stays valid when there is no grid.
    static const std::vector<engine::Ref<Tile>> none;
    return grid ? grid->Tiles() : none;
}

bool GridHelper::PointInsideField(int x, int y) const {
    return grid && x >= 0 && y >= 0 && x < grid->fieldSizeX && y < grid->fieldSizeY;
}

Tile* GridHelper::TryGetCell(int x, int y) const {
    return PointInsideField(x, y) ? grid->TileAt(x, y) : nullptr;
}

Tile* GridHelper::GetClosestTile(const engine::Vector3& pos) const {
    if (!grid)
        return nullptr;
    // Stays null when the grid holds no tiles.
    Tile* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Tiles sit straight under the root: one matrix for the whole scan.
    const engine::Transform* root = grid->root.get();
    const engine::Matrix4x4 rootMatrix = root ? root->localToWorldMatrix() : engine::Matrix4x4::identity();
    for (int x = 0; x < grid->fieldSizeX; ++x)
        for (int y = 0; y < grid->fieldSizeY; ++y) {
            Tile* tile = grid->TileAt(x, y);
            if (!tile)
                continue;
            const engine::Transform* t = tile->transform();
            // The shared matrix is valid just for direct children of the root; a tile parented
            // elsewhere uses its own world position.
            const engine::Vector3 world =
                root && t->parent() == root ? rootMatrix.MultiplyPoint3x4(t->localPosition()) : t->position();
            // Squared distances order tiles as real distances do, without a square root: 2 and 3
            // units compare as 4 and 9.
            float d = (world - pos).sqrMagnitude();
            if (d < bestDistance) {
                bestDistance = d;
                best = tile;
            }
        }
    return best;
}

float GridHelper::MinTileZ() const {
    // Also the result when there is no grid or tile, so callers may see 10000 rather than a real
    // position.
    float min = 10000.0f;
    if (grid)
        for (const auto& tile : grid->allTiles)
            if (tile && tile->transform()->position().z < min)
                min = tile->transform()->position().z;
    return min;
}

float GridHelper::MaxTileZ() const {
    // Mirrors MinTileZ: -10000 comes back when nothing was found.
    float max = -10000.0f;
    if (grid)
        for (const auto& tile : grid->allTiles)
            if (tile && tile->transform()->position().z > max)
                max = tile->transform()->position().z;
    return max;
}

} // namespace maze_paint
