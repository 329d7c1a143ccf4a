#pragma once
// One box of the arcade map: 20 level buttons and the map's number.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "games/solitaire/shell/MapData.h"

#include <vector>

namespace engine {
class Text;
}

namespace solitaire {

class LevelController;

class MapBoxController : public engine::Behaviour {
public:
    void InitData(int level, const std::vector<MapData>& records, int levelPerMap);

    std::vector<engine::Ref<LevelController>> CurrentLevelList;
    engine::Ref<engine::Text> Level;
};

} // namespace solitaire
