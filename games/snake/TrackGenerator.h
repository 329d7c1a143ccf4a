#pragma once
// The rules of the endless track, line by line: interval lines, block lines
// of one to three blocks never side by side, barrages of five blocks with one
// weak enough for the snake, bars between columns and ball items, with the
// two opening phases. Pure: it says what a line holds; the Spawner places it.
#include "games/snake/SpawnTuning.h"

#include "engine/core/Random.h"
#include "engine/core/Vector2.h"

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace Quarnish {

struct TrackItem {
    enum class Kind { Block, BallItem, Bar };
    Kind kind = Kind::Block;
    int column = 0;
    int value = 0;       // block or ball item
    float height = 0.0f; // bar, world units; it stands in the gap right of `column`
};

struct TrackLine {
    int index = 0;
    bool blockLine = false;
    bool barrage = false;
    bool nextToBarrage = false;
    bool startingPhase = false;
    bool secondPhase = false;
    std::vector<TrackItem> items;
};

class TrackGenerator {
public:
    struct Coordinates {
        int i = 0; // line
        int j = 0; // column
        friend bool operator==(const Coordinates& x, const Coordinates& y) { return x.i == y.i && x.j == y.j; }
    };
    struct CoordinatesHash {
        std::size_t operator()(const Coordinates& c) const { return static_cast<std::size_t>(c.i ^ c.j); }
    };

    // Layout (editor-set).
    float beginLineBottom = 9.6f;
    int column = 5;
    engine::Vector2 cellSize{2.0f, 2.0f};

    // Generation state.
    int currentLine = 0;
    int currentIntervalHeight = 0;
    int lineRemainingBeforeNextBlockLine = 0;
    int blockLineRemainingBeforeNextBarrage = 0;
    int currentBlockLineCountBetweenBarrage = 0;
    bool startingPhase = false;
    bool secondPhase = false;
    std::unordered_set<Coordinates, CoordinatesHash> startingPhaseBallCoordinates;
    float startOffset = 0.0f;

    // Settings that would loop for ever, divide by zero or draw from an
    // empty range are refused with a log line and the defaults used.
    void Validate(SpawnTuning& tuning);

    void Reset(const SpawnTuning& tuning, engine::Random& random);
    TrackLine GenerateLine(const SpawnTuning& tuning, int ballCount, engine::Random& random);

    void SelectNextIntervalHeight(const SpawnTuning& tuning, engine::Random& random);
    void SelectNextIntervalHeight(int h);
    void SelectNextBarrage(const SpawnTuning& tuning, engine::Random& random);

    float LineBottom(int line) const { return beginLineBottom + startOffset + cellSize.y * static_cast<float>(line); }
    float LineCentre(int line) const { return LineBottom(line) + cellSize.y * 0.5f; }
    float ColumnX(int j) const { return (static_cast<float>(j) - static_cast<float>(column - 1) * 0.5f) * cellSize.x; }

    // Both bounds included.
    static int RangeInclusive(engine::Random& random, int min, int max) { return random.NextRange(min, max + 1); }
    static bool Chance(engine::Random& random, float chance) { return random.NextValue() <= chance; }

private:
    std::vector<int> ChooseBlockColumns(const SpawnTuning& tuning, engine::Random& random) const;
    void PlaceBlock(TrackLine& line, int j, bool capped, float capFactor, int ballCount, const SpawnTuning& tuning,
                    engine::Random& random) const;
};

} // namespace Quarnish
