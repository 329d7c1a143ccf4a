#pragma once
// Builds the field when the level is launched, counts the painted floor
// tiles and wins the level when the last one is painted.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace maze_paint {

class GridBuilder;
class ObrintGrid;
class Tile;
class WorldManager;

class GridManager : public engine::Behaviour {
public:
    engine::Ref<GridBuilder> gridBuilder;
    int totalFreeTiles = 0;
    int paintedFreeTiles = 0;

    GridManager() { SetReceivesFrameCallbacks(false); }

    void Awake() override;
    virtual void Init();
    virtual void CreateGrid();
    void OnTilePainted();
    void Victory();
    const std::vector<engine::Ref<Tile>>* Tiles() const;

private:
    engine::Ref<ObrintGrid> _grid;
    engine::Ref<WorldManager> _worldManager;
    bool inited = false;
};

} // namespace maze_paint
