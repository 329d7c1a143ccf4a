/*
 * Chooses where a level's tiles come from and hands them to the grid. GenerateGrid clears the old
 * field, gets tile data from GenerateTileData and has the grid create the tiles. A map is read
 * when one applies; otherwise a seeded generator runs, and its result is checked by the solver
 * until a finishable field turns up. UsedSeed records the seed of the generated field. The CSV
 * reader and the test maze stand apart from this path.
 */
#include "games/maze_paint/field/GridBuilder.h"

#include "games/maze_paint/levels/GridTMXReader.h"
#include "games/maze_paint/levels/LevelSolver.h"
#include "games/maze_paint/field/ObrintGrid.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>
#include <cstdlib>

namespace maze_paint {

// The generator is a unique_ptr and can't be copied, so the members are listed by hand and the
// copy makes its own generator when first needed.
GridBuilder::GridBuilder(const GridBuilder& other)
    : Behaviour(other), grid(other.grid), UseTestTmx(other.UseTestTmx), tmxFile(other.tmxFile),
      readCSV(other.readCSV), csvSource(other.csvSource),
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
    // Clearing must come first: Create appends to the grid's tile list and would otherwise mix old
    // tiles with new.
    grid->ClearGrid();
    TileDataArray tiles = GenerateTileData(targetTMX);
    grid->Create(tiles, fieldRotationParameter);
    return grid.get();
}

TileDataArray GridBuilder::GenerateTileData(const std::shared_ptr<engine::TextAsset>& targetTMX) {
    const bool editor = engine::Application::isEditor();
    std::shared_ptr<engine::TextAsset> map;
    // Outside the editor the level's own map wins whatever the switches say. In the editor either
    // switch sets it aside: UseTestTmx takes tmxFile if assigned, even with UseGenerationAlgorithm
    // on, and otherwise the generator runs.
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
    int limitUsed = MAX_SEED;
    if (!UsePredefinedSeed) {
        int limit = MAX_SEED;
        if (limit <= 100) {
            engine::LogError("Max seed too small!!!");
            limit = 100;
        }
        // The tick count: the engine's real time since start-up in milliseconds.
        auto ticks = static_cast<long long>(engine::Time::realtimeSinceStartup() * 1000.0f);
        // Maps the clock to a seed from 0 to limit - 1: at 12.5 seconds with a limit of 1000,
        // 12500 % 1000 gives 500.
        seed = static_cast<int>(std::llabs(ticks % limit));
        // Kept so that switching on UsePredefinedSeed afterwards starts from the same seed. The
        // search may still settle on another, which UsedSeed holds.
        PredefinedSeed = seed;
        limitUsed = limit;
    }
    // A fixed seed above MAX_SEED widens the limit to include itself: seed 1500 with a maximum of
    // 1000 gives 1501.
    TileDataArray tiles = GenerateSolvable(seed, UsePredefinedSeed ? std::max(MAX_SEED, seed + 1) : limitUsed);
    engine::Log(engine::Str("Level generated with seed ", UsedSeed));
    return tiles;
}

TileDataArray GridBuilder::GenerateSolvable(int seed, int limit) {
    // The limit is a divisor below, so it must not be zero.
    limit = std::max(limit, 1);
    int width = gen_width, height = gen_height, minLength = gen_minLength, maxLength = gen_maxLength,
        edges = gen_targetEdges;
    bool defaults = false;
    // Captures the settings by reference, so once the defaults replace them, later calls use the
    // defaults as well.
    auto generate = [&](int s) {
        TileDataArray tiles = TileDataArray::Walls(width, height);
        _gridGenerator->Generate(s, minLength, maxLength, maxLength, edges, tiles);
        return tiles;
    };
    int tried = seed;
    // Makes at most limit attempts. Seeds advance by one and wrap: with a limit of 1000, 999 is
    // followed by 0.
    for (int attempt = 0; attempt < limit; ++attempt) {
        TileDataArray tiles = generate(tried);
        int x = 0, y = 0;
        if (!defaults && !LevelSolver::FindStart(tiles, x, y)) {
            // Settings too small for one corridor: the default field stands in.
            engine::LogError(engine::Str("Generator settings ", width, " x ", height,
                                         " gave no start tile; using the default field"));
            width = 20, height = 15, minLength = 2, maxLength = 12, edges = 50;
            defaults = true;
            tiles = generate(tried);
        }
        const LevelSolver::Report report = LevelSolver::Check(tiles);
        if (report.solvable) {
            UsedSeed = tried;
            return tiles;
        }
        // From some stop the ball could not finish the level, and a level has no restart.
        const int next = (tried + 1) % limit;
        engine::LogWarning(engine::Str("Generated level with seed ", tried, " can't be finished (", report.problem,
                                       "); trying seed ", next));
        tried = next;
    }
    // No attempt passed, so the first seed's field is returned although the solver refused it; the
    // caller still gets a field to show.
    engine::LogError(engine::Str("No seed below ", limit, " gives a level that can be finished; using seed ", seed));
    UsedSeed = seed;
    return generate(seed);
}

TileDataArray GridBuilder::GenerateTileDataFromCSV() const {
    if (!csvSource)
        return {};
    std::vector<std::vector<std::string>> rows;
    std::stringstream lines(csvSource->text());
    std::string line;
    while (std::getline(lines, line)) {
        // Windows line ends leave a carriage return, which the blank trimming below would not
        // remove; a last cell "0" would then read as wall.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        std::vector<std::string> cells;
        std::stringstream cellStream(line);
        std::string cell;
        while (std::getline(cellStream, cell, ','))
            cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    if (rows.empty() || rows[0].empty())
        return {};
    // The first row sets the width: longer rows are cut and shorter ones are filled with walls.
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    TileDataArray tiles(width, height);
    for (int k = 0; k < height; ++k) {
        // File rows run downwards while y runs upwards: with three rows, row 0 becomes y = 2.
        const int y = height - 1 - k;
        for (int x = 0; x < width; ++x) {
            std::string value = x < static_cast<int>(rows[k].size()) ? rows[k][x] : std::string();
            // A cell of blanks ends up empty: the first erase gets npos and removes everything,
            // and in the second npos + 1 wraps to 0.
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \t") + 1);
            tiles.At(x, y) = TileData(x, y, value == "0", value == "2");
        }
    }
    return tiles;
}

void GridBuilder::GenerateTestMaze(TileDataArray& tiles) const {
    for (int x = 1; x < gen_width - 1; ++x)
        for (int y = 1; y < gen_height - 1; ++y)
            if (tiles.Contains(x, y))
                tiles.At(x, y).IsFree = !(x == gen_width / 2 && y == gen_width / 2);
}

} // namespace maze_paint
