#pragma once
// One useful move found by the hint search: the cards to move (first card
// first), where they come from, and every useful destination with the point
// the first card would land on.
#include "engine/core/Vector3.h"

#include <vector>

namespace solitaire {

struct Hint {
    int Index = 0;
    int Collum = 0;
    std::vector<int> ListDes;
    std::vector<engine::Vector3> ListPos;
    std::vector<int> ListCard;
};

} // namespace solitaire
