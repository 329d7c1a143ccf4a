/*
 * Works out the field's size under a transform and moves each record of a level array to its new
 * cell.
 */
#include "games/maze_paint/levels/FieldTransform.h"

namespace maze_paint {

FieldTransform::FieldTransform(int width, int height, EFieldRotation rotation)
    : transpose(rotation == EFieldRotation::_90 || rotation == EFieldRotation::_270),
      halfTurn(rotation == EFieldRotation::_180 || rotation == EFieldRotation::_270) {
    sizeX = transpose ? height : width;
    sizeY = transpose ? width : height;
}

// Transposing goes by the array indexes, the other cases by the record's own position. Under _270
// a 5 x 3 source becomes 3 x 5, and [4, 0] goes to (0, 4), then to (2, 0).
void FieldTransform::Place(int i, int j, const TileData& record, int& x, int& y) const {
    x = transpose ? j : record.xPos;
    y = transpose ? i : record.yPos;
    if (halfTurn) {
        x = sizeX - 1 - x;
        y = sizeY - 1 - y;
    }
}

TileDataArray FieldTransform::Apply(const TileDataArray& source, EFieldRotation rotation) {
    FieldTransform transform(source.Width(), source.Height(), rotation);
    TileDataArray field(transform.SizeX(), transform.SizeY());
    for (int i = 0; i < source.Width(); ++i)
        for (int j = 0; j < source.Height(); ++j) {
            const TileData& r = source.At(i, j);
            int x = 0, y = 0;
            transform.Place(i, j, r, x, y);
            // A record placed outside the field is dropped.
            if (field.Contains(x, y))
                field.At(x, y) = TileData(x, y, r.IsFree, r.SpawnWithGem);
        }
    return field;
}

} // namespace maze_paint
