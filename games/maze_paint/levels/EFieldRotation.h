#pragma once
// The level transform the catalogue picks and the grid applies.
namespace maze_paint {

enum class EFieldRotation : int {
    _90 = 1,  // transpose
    _180 = 2, // half turn
    _270 = 3, // transpose, then half turn
    _360 = 4, // unchanged (as is any other value)
};

} // namespace maze_paint
