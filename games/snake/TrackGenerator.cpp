/*
 * Decides what the track holds, one line per GenerateLine call, from two countdowns: lines until
 * the next block line, and block lines until the next barrage. Validate and then Reset have to
 * come before the first line. A run opens with scattered balls up to a first barrage, passes an
 * empty stretch, then settles into the regular mix. Draws come from the Random passed in, so their
 * order shapes the track.
 */
#include "games/snake/TrackGenerator.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Quarnish {
namespace {

// Both bounds are replaced together, since one given bound beside one default could still be
// reversed. Equal bounds pass and give a fixed value.
template <class T> void RefuseRange(const char* what, T& min, T& max, T defaultMin, T defaultMax) {
    if (min <= max)
        return;
    engine::LogError(engine::Str("Spawner : ", what, " from ", min, " to ", max, " is refused; using ", defaultMin,
                                 " to ", defaultMax));
    min = defaultMin;
    max = defaultMax;
}

} // namespace

void TrackGenerator::Validate(SpawnTuning& tuning) {
    const SpawnTuning defaults;
    // With a height of zero or less LineBottom would not rise, and the Spawner's loop would not
    // end.
    if (cellSize.y <= 0.0f || cellSize.x <= 0.0f) {
        engine::LogError(
            engine::Str("Spawner : a cell of ", cellSize.x, " x ", cellSize.y, " is refused; using 2 x 2"));
        cellSize = engine::Vector2(2.0f, 2.0f);
    }
    // A barrage draws its weak column from 0 to column - 1, which needs at least one column.
    if (column < 1) {
        engine::LogError(engine::Str("Spawner : ", column, " columns are refused; using 5"));
        column = 5;
    }
    RefuseRange("the interval height", tuning.intervalHeightMin, tuning.intervalHeightMax, defaults.intervalHeightMin,
                defaults.intervalHeightMax);
    RefuseRange("the ball value", tuning.minBallValue, tuning.maxBallValue, defaults.minBallValue,
                defaults.maxBallValue);
    RefuseRange("the barrage period", tuning.barragePeriodMin, tuning.barragePeriodMax, defaults.barragePeriodMin,
                defaults.barragePeriodMax);
    RefuseRange("the block count", tuning.blockLineCountMin, tuning.blockLineCountMax, defaults.blockLineCountMin,
                defaults.blockLineCountMax);
    RefuseRange("the block value", tuning.minBlockValue, tuning.maxBlockValue, defaults.minBlockValue,
                defaults.maxBlockValue);
    if (tuning.startingPhase.intervalHeight < 0)
        tuning.startingPhase.intervalHeight = 0;
    // Relies on the column count and interval height corrected above. Five lines of five columns
    // give 25 cells, so 30 starting balls become 25.
    const int cells = tuning.startingPhase.intervalHeight * column;
    if (tuning.startingPhase.ballCount > cells) {
        engine::LogError(engine::Str("Spawner : ", tuning.startingPhase.ballCount, " starting balls in ", cells,
                                     " cells are refused; using ", cells));
        tuning.startingPhase.ballCount = cells;
    }
}

void TrackGenerator::Reset(const SpawnTuning& tuning, engine::Random& random) {
    currentLine = 0;
    startingPhase = true;
    secondPhase = false;
    currentIntervalHeight = tuning.startingPhase.intervalHeight;
    lineRemainingBeforeNextBlockLine = currentIntervalHeight + 1;
    // Zero makes the first block line a barrage, which is what ends the starting phase.
    blockLineRemainingBeforeNextBarrage = 0;
    currentBlockLineCountBetweenBarrage = 0;

    std::vector<Coordinates> candidates;
    for (int i = 0; i < tuning.startingPhase.intervalHeight; ++i)
        for (int j = 0; j < column; ++j)
            candidates.push_back({i, j});
    startingPhaseBallCoordinates.clear();
    for (int n = 0; n < tuning.startingPhase.ballCount && !candidates.empty(); ++n) {
        const int k = random.NextRange(0, static_cast<int>(candidates.size()));
        startingPhaseBallCoordinates.insert(candidates[static_cast<std::size_t>(k)]);
        // A drawn cell leaves the list, so two balls cannot share it.
        candidates.erase(candidates.begin() + k);
    }
}

void TrackGenerator::SelectNextIntervalHeight(int h) {
    currentIntervalHeight = h;
    lineRemainingBeforeNextBlockLine = h + 1;
}

void TrackGenerator::SelectNextIntervalHeight(const SpawnTuning& tuning, engine::Random& random) {
    SelectNextIntervalHeight(RangeInclusive(random, tuning.intervalHeightMin, tuning.intervalHeightMax));
}

void TrackGenerator::SelectNextBarrage(const SpawnTuning& tuning, engine::Random& random) {
    const int a = RangeInclusive(random, tuning.barragePeriodMin, tuning.barragePeriodMax);
    // One more than the period, as with the interval: a period of 2 gives two ordinary block
    // lines, then a barrage.
    blockLineRemainingBeforeNextBarrage = a + 1;
    currentBlockLineCountBetweenBarrage = a;
}

std::vector<int> TrackGenerator::ChooseBlockColumns(const SpawnTuning& tuning, engine::Random& random) const {
    // This is an upper limit, because a chosen column also removes its neighbours. Of five
    // columns, drawing 1 and then 3 uses up the candidates, so a line meant for three blocks gets
    // two.
    const int n = RangeInclusive(random, tuning.blockLineCountMin, tuning.blockLineCountMax);
    std::vector<int> candidates;
    for (int j = 0; j < column; ++j)
        candidates.push_back(j);
    std::vector<int> chosen;
    for (int k = 0; k < n && !candidates.empty(); ++k) {
        const int c = candidates[static_cast<std::size_t>(random.NextRange(0, static_cast<int>(candidates.size())))];
        chosen.push_back(c);
        std::erase_if(candidates, [c](int x) { return x >= c - 1 && x <= c + 1; });
    }
    return chosen;
}

void TrackGenerator::PlaceBlock(TrackLine& line, int j, bool capped, float capFactor, int ballCount,
                                const SpawnTuning& tuning, engine::Random& random) const {
    int lo = tuning.minBlockValue, hi = tuning.maxBlockValue;
    if (capped) {
        // The cap is truncated: 7 balls at 0.5 give 3, and a range of 1 to 20 becomes 1 to 3.
        // Lowering lo as well keeps the range in order when the cap is under the minimum.
        const int cap = static_cast<int>(capFactor * static_cast<float>(ballCount));
        lo = std::min(lo, cap);
        hi = std::min(hi, cap);
    }
    if (hi < 1)
        return; // a cap below 1 leaves the cell empty
    line.items.push_back({TrackItem::Kind::Block, j, RangeInclusive(random, lo, hi), 0.0f});
}

TrackLine TrackGenerator::GenerateLine(const SpawnTuning& tuning, int ballCount, engine::Random& random) {
    TrackLine line;
    line.index = currentLine;
    line.startingPhase = startingPhase;
    line.secondPhase = secondPhase;

    // 1. Countdowns.
    lineRemainingBeforeNextBlockLine -= 1;
    line.blockLine = lineRemainingBeforeNextBlockLine <= 0;
    if (line.blockLine) {
        // From here on currentIntervalHeight means the gap above this line, which the bars below
        // take as their height.
        SelectNextIntervalHeight(tuning, random);
        blockLineRemainingBeforeNextBarrage -= 1;
        line.barrage = blockLineRemainingBeforeNextBarrage <= 0;
        if (line.barrage)
            SelectNextBarrage(tuning, random);
    }
    const bool ordinaryBlockLine = line.blockLine && !line.barrage;

    // 2. Block columns.
    std::vector<int> blockColumns;
    if (ordinaryBlockLine)
        blockColumns = ChooseBlockColumns(tuning, random);

    // 3. Caps.
    int weak = -1;
    // A barrage gets one weak column. On other block lines the counter, already lowered, picks out
    // the first and last between barrages: with a period of 4 it reads 4 on the first and 1 on the
    // last.
    if (line.barrage)
        weak = random.NextRange(0, column);
    else
        line.nextToBarrage =
            line.blockLine && (blockLineRemainingBeforeNextBarrage == 1 ||
                               blockLineRemainingBeforeNextBarrage == currentBlockLineCountBetweenBarrage);
    const float capFactor =
        line.nextToBarrage ? tuning.minFirstAndLastBlockLineValueFactor : tuning.minBarrageBlockValueFactor;
    // In the starting phase the whole barrage is capped, not just the weak column: with 4 balls
    // and a factor of 0.5 its blocks are worth 1 or 2.
    const bool allCapped = line.nextToBarrage || startingPhase;

    // 4. The cells.
    auto placeBall = [&](int j) {
        line.items.push_back(
            {TrackItem::Kind::BallItem, j, RangeInclusive(random, tuning.minBallValue, tuning.maxBallValue), 0.0f});
    };
    for (int j = 0; j < column; ++j) {
        if (line.barrage) {
            PlaceBlock(line, j, allCapped || j == weak, capFactor, ballCount, tuning, random);
        } else if (startingPhase) {
            if (startingPhaseBallCoordinates.contains({currentLine, j}))
                placeBall(j);
        } else if (secondPhase) {
        } else if (ordinaryBlockLine) {
            if (std::find(blockColumns.begin(), blockColumns.end(), j) != blockColumns.end())
                PlaceBlock(line, j, allCapped, capFactor, ballCount, tuning, random);
            else if (Chance(random, tuning.intervalBallProbability))
                placeBall(j);
        } else if (Chance(random, tuning.intervalBallProbability)) {
            placeBall(j);
        }
        // The last column has no gap to its right. The starting phase is left out, and the
        // interval drawn on its barrage line is replaced further down, so a bar sized here would
        // not match it.
        if (line.blockLine && !startingPhase && !secondPhase && j < column - 1 && Chance(random, tuning.barProbability))
            line.items.push_back({TrackItem::Kind::Bar, j, 0, cellSize.y * static_cast<float>(currentIntervalHeight)});
    }

    // 5. Phase changes.
    if (startingPhase && line.barrage) {
        startingPhase = false;
        secondPhase = true;
        SelectNextIntervalHeight(tuning.secondPhase.intervalHeight);
    } else if (secondPhase && line.blockLine) {
        secondPhase = false;
    }

    // 6.
    currentLine += 1;
    return line;
}

} // namespace Quarnish
