#pragma once
// The sixty hand-made levels: 120 integer lists in table order. List 2k - 2
// holds the pieces and list 2k - 1 the segment codes of table level k.
#include <vector>

namespace taxi {

const std::vector<std::vector<int>>& LevelTableLists();

} // namespace taxi
