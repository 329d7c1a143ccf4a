#pragma once
// Where a record of a level array lands on the field under a transform:
// `_90` transposes, `_180` turns by half a turn, `_270` does both, anything
// else keeps the record's own position.
#include "games/maze_paint/levels/EFieldRotation.h"
#include "games/maze_paint/levels/TileDataArray.h"

namespace maze_paint {

class FieldTransform {
public:
    FieldTransform(int width, int height, EFieldRotation rotation);

    int SizeX() const { return sizeX; }
    int SizeY() const { return sizeY; }
    // The cell of the record found at [i, j] of the source array.
    void Place(int i, int j, const TileData& record, int& x, int& y) const;
    // The whole field as an array indexed [x, y], records carrying their new
    // positions.
    static TileDataArray Apply(const TileDataArray& source, EFieldRotation rotation);

private:
    int sizeX, sizeY;
    bool transpose, halfTurn;
};

} // namespace maze_paint
