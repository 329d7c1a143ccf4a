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
    // A second CSV layout; nothing in play reads it.
    bool readCSV = false;
    std::shared_ptr<engine::TextAsset> csvSource;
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
    // `csvSource` read as 0 floor, 2 a gem marker on a wall, anything else wall; first row on top.
    TileDataArray GenerateTileDataFromCSV() const;
    // The inner cells of a gen_width x gen_height array become floor, but for the one at gen_width / 2 on the diagonal.
    void GenerateTestMaze(TileDataArray& tiles) const;

private:
    // The field of `seed`, or of the next seed below `limit` (wrapping) whose field the solver can finish.
    TileDataArray GenerateSolvable(int seed, int limit);

    std::unique_ptr<GridGenerator> _gridGenerator;
};

} // namespace maze_paint
