#pragma once
// A [width, height] array of TileData records, indexed [i, j] as the level
// readers fill it (record [i, j] normally holds the cell (i, j)).
#include "games/maze_paint/levels/TileData.h"

#include <vector>

namespace maze_paint {

class TileDataArray {
public:
    TileDataArray() = default;
    // Default records (walls at (0, 0)).
    TileDataArray(int width, int height);
    // Walls that know their own position.
    static TileDataArray Walls(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }
    bool Contains(int i, int j) const { return i >= 0 && j >= 0 && i < width && j < height; }

    TileData& At(int i, int j) { return cells[static_cast<std::size_t>(i) * height + j]; }
    const TileData& At(int i, int j) const { return cells[static_cast<std::size_t>(i) * height + j]; }

    friend bool operator==(const TileDataArray&, const TileDataArray&) = default;

private:
    int width = 0;
    int height = 0;
    std::vector<TileData> cells;
};

} // namespace maze_paint
