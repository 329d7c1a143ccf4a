/*
 * Builds the arrays; Walls gives each record its own position, which the plain constructor leaves
 * at (0, 0).
 */
#include "games/maze_paint/levels/TileDataArray.h"

namespace maze_paint {

// Widening before the multiplication keeps the product out of int.
TileDataArray::TileDataArray(int width, int height)
    : width(width), height(height), cells(static_cast<std::size_t>(width) * height) {}

TileDataArray TileDataArray::Walls(int width, int height) {
    TileDataArray array(width, height);
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j)
            array.At(i, j) = TileData(i, j);
    return array;
}

} // namespace maze_paint
