#pragma once
// Builds a level's field from its map, or from the corridor generator when
// the level has none or its map is refused.
#include "games/maze_paint/levels/EFieldRotation.h"
#include "games/maze_paint/levels/GridGenerator.h"
#include "games/maze_paint/levels/TileDataArray.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/TextAsset.h"

#include <memory>

namespace maze_paint {

class ObrintGrid;

class GridBuilder : public engine::Behaviour {
public:
    engine::Ref<ObrintGrid> grid;
    bool UseTestTmx = false;
    std::shared_ptr<engine::TextAsset> tmxFile;
    bool UseGenerationAlgorithm = false;
    bool UsePredefinedSeed = false;
    int PredefinedSeed = 0;
    int UsedSeed = 0;
    int MAX_SEED = 1000;
    int gen_targetEdges = 50;
    int gen_width = 20;
    int gen_height = 15;
    int gen_minLength = 2;
    int gen_maxLength = 12;

    GridBuilder() { SetReceivesFrameCallbacks(false); }
    GridBuilder(const GridBuilder& other);

    ObrintGrid* GenerateGrid(const std::shared_ptr<engine::TextAsset>& targetTMX,
                             EFieldRotation fieldRotationParameter);
    TileDataArray GenerateTileData(const std::shared_ptr<engine::TextAsset>& targetTMX);
    TileDataArray GenerateTileDataFromAlgorithm();

private:
    std::unique_ptr<GridGenerator> _gridGenerator;
};

} // namespace maze_paint
