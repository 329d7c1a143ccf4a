#pragma once
// One level button of the arcade map: its level index, stars, lock cover
// and record; a tap plays the level (or continues the game in progress when
// it is that level).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "games/solitaire/shell/MapData.h"

#include <array>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace solitaire {

class LevelController : public engine::Behaviour {
public:
    void InitData(const MapData& record, int index);
    void OnThisLevelClick();

    bool IsLock = true;
    int Level = 0;
    int Star = 0;
    engine::Ref<engine::Text> LevelText;
    std::array<engine::Ref<engine::Image>, 3> StarList;
    engine::Ref<engine::Image> Block;
    MapData mapData;
};

} // namespace solitaire
