#include "games/maze_paint/field/GridBuilder.h"

#include "games/maze_paint/levels/GridTMXReader.h"
#include "games/maze_paint/levels/LevelSolver.h"
#include "games/maze_paint/field/ObrintGrid.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>
#include <cstdlib>

namespace maze_paint {

GridBuilder::GridBuilder(const GridBuilder& other)
    : Behaviour(other), grid(other.grid), UseTestTmx(other.UseTestTmx), tmxFile(other.tmxFile),
      UseGenerationAlgorithm(other.UseGenerationAlgorithm), UsePredefinedSeed(other.UsePredefinedSeed),
      PredefinedSeed(other.PredefinedSeed), UsedSeed(other.UsedSeed), MAX_SEED(other.MAX_SEED),
      gen_targetEdges(other.gen_targetEdges), gen_width(other.gen_width), gen_height(other.gen_height),
      gen_minLength(other.gen_minLength), gen_maxLength(other.gen_maxLength) {
    SetReceivesFrameCallbacks(false);
}

ObrintGrid* GridBuilder::GenerateGrid(const std::shared_ptr<engine::TextAsset>& targetTMX,
                                      EFieldRotation fieldRotationParameter) {
    if (!grid)
        return nullptr;
    grid->ClearGrid();
    TileDataArray tiles = GenerateTileData(targetTMX);
    grid->Create(tiles, fieldRotationParameter);
    return grid.get();
}

TileDataArray GridBuilder::GenerateTileData(const std::shared_ptr<engine::TextAsset>& targetTMX) {
    const bool editor = engine::Application::isEditor();
    std::shared_ptr<engine::TextAsset> map;
    if (targetTMX && ((!UseGenerationAlgorithm && !UseTestTmx) || !editor))
        map = targetTMX;
    else if (UseTestTmx && tmxFile)
        map = tmxFile;
    if (map) {
        // A refused map falls through to a generated level.
        if (std::optional<TileDataArray> tiles = GridTMXReader::GenerateTileDataFromTMX(*map)) {
            gameObject()->name = "Grid " + map->name();
            return *std::move(tiles);
        }
    }
    TileDataArray tiles = GenerateTileDataFromAlgorithm();
    gameObject()->name = engine::Str("Grid generated ", UsedSeed);
    return tiles;
}

TileDataArray GridBuilder::GenerateTileDataFromAlgorithm() {
    if (!_gridGenerator)
        _gridGenerator = std::make_unique<GridGenerator>();
    int seed = PredefinedSeed;
    if (!UsePredefinedSeed) {
        int limit = MAX_SEED;
        if (limit <= 100) {
            engine::LogError("Max seed too small!!!");
            limit = 100;
        }
        // The tick count: the engine's real time since start-up in milliseconds.
        auto ticks = static_cast<long long>(engine::Time::realtimeSinceStartup() * 1000.0f);
        seed = static_cast<int>(std::llabs(ticks % limit));
        PredefinedSeed = seed;
    }
    UsedSeed = seed;
    TileDataArray tiles = TileDataArray::Walls(gen_width, gen_height);
    _gridGenerator->Generate(seed, gen_minLength, gen_maxLength, gen_maxLength, gen_targetEdges, tiles);
    int x = 0, y = 0;
    if (!LevelSolver::FindStart(tiles, x, y)) {
        // Settings too small for one corridor: the default field stands in.
        engine::LogError(engine::Str("Generator settings ", gen_width, " x ", gen_height,
                                     " gave no start tile; "
                                     "using the default field"));
        tiles = TileDataArray::Walls(20, 15);
        _gridGenerator->Generate(seed, 2, 12, 12, 50, tiles);
    }
    engine::Log(engine::Str("Level generated with seed ", seed));
    return tiles;
}

} // namespace maze_paint
