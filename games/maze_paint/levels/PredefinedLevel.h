#pragma once
// A map pinned to a level number (1-based).
#include "engine/services/TextAsset.h"

#include <memory>

namespace maze_paint {

struct PredefinedLevel {
    int targetLevel = 0;
    std::shared_ptr<engine::TextAsset> textAsset;
};

} // namespace maze_paint
