// The track rules under fixed seeds: the opening sequence, and the invariants
// over long runs for several snake sizes.
#include "games/snake/TrackGenerator.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using Quarnish::SpawnTuning;
using Quarnish::TrackGenerator;
using Quarnish::TrackItem;
using Quarnish::TrackLine;

namespace {

// The columns keep the order of the line's items. The tests below count on blocks coming from left
// to right, both for the barrage's 0 to 4 and for the distance between neighbours.
std::vector<int> Columns(const TrackLine& line, TrackItem::Kind kind) {
    std::vector<int> columns;
    for (const auto& item : line.items)
        if (item.kind == kind)
            columns.push_back(item.column);
    return columns;
}

// Same order as Columns, so the two lists match index by index for one kind.
std::vector<int> Values(const TrackLine& line, TrackItem::Kind kind) {
    std::vector<int> values;
    for (const auto& item : line.items)
        if (item.kind == kind)
            values.push_back(item.value);
    return values;
}

TEST(TrackGeneratorTest, OpeningSequenceWithTheDefaults) {
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        SpawnTuning tuning;
        TrackGenerator generator;
        engine::Random random(seed);
        // Reset already draws from the generator's random source, as it picks the cells of the
        // opening balls. The same source then has to go on to GenerateLine.
        generator.Reset(tuning, random);
        EXPECT_EQ(generator.startingPhaseBallCoordinates.size(), 3u);

        int openingBalls = 0;
        for (int n = 0; n < 5; ++n) {
            TrackLine line = generator.GenerateLine(tuning, 5, random);
            EXPECT_FALSE(line.blockLine) << n;
            EXPECT_TRUE(Columns(line, TrackItem::Kind::Bar).empty());
            openingBalls += static_cast<int>(Columns(line, TrackItem::Kind::BallItem).size());
            // The key is line, then column: a ball may stand only in a cell chosen by Reset. The
            // total below also catches a chosen cell that stayed empty.
            for (const auto& item : line.items)
                EXPECT_TRUE(generator.startingPhaseBallCoordinates.contains({n, item.column}));
        }
        EXPECT_EQ(openingBalls, 3);

        TrackLine barrage = generator.GenerateLine(tuning, 5, random);
        EXPECT_TRUE(barrage.barrage);
        EXPECT_EQ(Columns(barrage, TrackItem::Kind::Block), (std::vector<int>{0, 1, 2, 3, 4}));
        // 0.5 x 5 is 2.5 and is cut to 2, so a snake of five can break any block of this first
        // barrage.
        for (int v : Values(barrage, TrackItem::Kind::Block))
            EXPECT_TRUE(v == 1 || v == 2) << v; // capped at 0.5 x 5
        EXPECT_TRUE(Columns(barrage, TrackItem::Kind::Bar).empty());
        EXPECT_TRUE(generator.secondPhase);

        for (int n = 6; n <= 9; ++n) {
            TrackLine line = generator.GenerateLine(tuning, 5, random);
            EXPECT_TRUE(line.items.empty()) << n;
            EXPECT_EQ(line.blockLine, n == 9) << n;
        }
        EXPECT_FALSE(generator.secondPhase);
        EXPECT_FALSE(generator.startingPhase);
    }
}

TEST(TrackGeneratorTest, SameSeedSameTrack) {
    auto run = [](int seed) {
        SpawnTuning tuning;
        TrackGenerator generator;
        engine::Random random(seed);
        generator.Reset(tuning, random);
        std::vector<int> trace;
        // The line number is part of the trace, so an item that moves to another line counts as a
        // difference. Empty lines leave no entry.
        for (int n = 0; n < 200; ++n)
            for (const auto& item : generator.GenerateLine(tuning, 7, random).items)
                trace.insert(trace.end(), {n, static_cast<int>(item.kind), item.column, item.value});
        return trace;
    };
    EXPECT_EQ(run(42), run(42));
    // Guards against a generator that ignores its random source, which would pass the check above.
    EXPECT_NE(run(42), run(43));
}

// Many lines, many seeds, the snake sizes that change the caps.
TEST(TrackGeneratorTest, InvariantsOverLongRuns) {
    // The sizes give different caps once cut to whole numbers. Half the snake is 0, 1, 2 and 6,
    // and a quarter is 0, 0, 1 and 3, so the cases where no block is allowed are met too.
    for (int balls : {1, 3, 5, 12}) {
        for (int seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "balls " << balls << " seed " << seed);
            SpawnTuning tuning;
            TrackGenerator generator;
            engine::Random random(seed);
            generator.Reset(tuning, random);
            // -1 means no barrage yet. Block lines are not counted until the first one has passed,
            // since no period is known before it.
            int blockLinesSinceBarrage = -1;
            int period = 0;
            int lastBlockLine = -1;
            bool sawGapOrCap = false;
            for (int n = 0; n < 600; ++n) {
                const bool opening = generator.startingPhase || generator.secondPhase;
                TrackLine line = generator.GenerateLine(tuning, balls, random);
                std::vector<int> blocks = Columns(line, TrackItem::Kind::Block);
                std::vector<int> values = Values(line, TrackItem::Kind::Block);
                std::vector<int> bars = Columns(line, TrackItem::Kind::Bar);

                if (!line.blockLine) {
                    EXPECT_TRUE(blocks.empty());
                    EXPECT_TRUE(bars.empty());
                }
                for (const auto& item : line.items) {
                    if (item.kind == TrackItem::Kind::BallItem) {
                        EXPECT_GE(item.value, 1);
                        EXPECT_LE(item.value, 5);
                    }
                    if (item.kind == TrackItem::Kind::Bar) {
                        EXPECT_FALSE(opening);
                        // Bars use columns 0 to 3, one fewer than the five columns of blocks.
                        EXPECT_LE(item.column, 3);
                        EXPECT_TRUE(item.height == 2.0f || item.height == 4.0f || item.height == 6.0f) << item.height;
                        // The interval height is counted in cells of 2 units, so 1 to 3 cells give
                        // 2, 4 or 6. It is read after the call and must fit the line just made.
                        EXPECT_FLOAT_EQ(item.height, 2.0f * static_cast<float>(generator.currentIntervalHeight));
                    }
                }
                if (line.barrage) {
                    // The count is compared with the period noted at the previous barrage, so this
                    // must come before period is overwritten. A period of 2 means barrage, two
                    // block lines, barrage.
                    if (blockLinesSinceBarrage >= 0) {
                        EXPECT_EQ(blockLinesSinceBarrage, period) << "line " << n;
                    }
                    period = generator.currentBlockLineCountBetweenBarrage;
                    EXPECT_GE(period, 2);
                    EXPECT_LE(period, 4);
                    blockLinesSinceBarrage = 0;
                    // Every cell holds a block but the weak one, which half the snake can pass.
                    const int weakCap = balls / 2;
                    const bool weakPassable =
                        std::any_of(values.begin(), values.end(), [&](int v) { return v <= weakCap; });
                    if (!opening) {
                        // With one ball the weak cap is 1 / 2 = 0. No block could be that weak, so
                        // the cell is left empty and four remain. From two balls on, all five
                        // cells are filled.
                        EXPECT_EQ(static_cast<int>(blocks.size()), weakCap >= 1 ? 5 : 4);
                        EXPECT_TRUE(blocks.size() < 5 || weakPassable);
                        // Shows at the end that a barrage after the opening was really met, as
                        // otherwise these checks would have passed without running.
                        sawGapOrCap = true;
                    }
                } else if (line.blockLine) {
                    if (blockLinesSinceBarrage >= 0)
                        ++blockLinesSinceBarrage;
                    if (!opening) {
                        // Three is the most that five columns can hold without neighbours: 0, 2
                        // and 4.
                        EXPECT_LE(blocks.size(), 3u);
                        for (std::size_t a = 0; a + 1 < blocks.size(); ++a)
                            EXPECT_GT(blocks[a + 1] - blocks[a], 1) << "adjacent blocks on line " << n;
                        if (line.nextToBarrage) {
                            // 0.25 x 5 is 1.25, cut to 1. For three balls 0.75 becomes 0, and the
                            // line must carry no block at all.
                            const int cap = static_cast<int>(0.25f * static_cast<float>(balls));
                            if (cap < 1) {
                                EXPECT_TRUE(blocks.empty());
                            }
                            for (int v : values)
                                EXPECT_LE(v, cap);
                        }
                        // With only two block lines between barrages, one follows the first and
                        // the other precedes the next, so both count as next to a barrage.
                        if (period == 2 && blockLinesSinceBarrage >= 1) {
                            EXPECT_TRUE(line.nextToBarrage) << "line " << n;
                        }
                    }
                }
                if (line.blockLine) {
                    if (lastBlockLine >= 0 && !opening) {
                        EXPECT_LE(n - lastBlockLine, 4);
                    }
                    lastBlockLine = n;
                }
                for (int v : values) {
                    EXPECT_GE(v, 1);
                    EXPECT_LE(v, 20);
                }
            }
            EXPECT_TRUE(sawGapOrCap);
        }
    }
}

TEST(TrackGeneratorTest, ColumnsAndLineHeights) {
    TrackGenerator generator;
    // Five columns, 2 units apart and centred on 0: x = (j - 2) x 2.
    const float xs[] = {-4, -2, 0, 2, 4};
    for (int j = 0; j < 5; ++j)
        EXPECT_FLOAT_EQ(generator.ColumnX(j), xs[j]);
    generator.startOffset = 5.0f;
    EXPECT_FLOAT_EQ(generator.LineBottom(0), 14.6f);
    EXPECT_FLOAT_EQ(generator.LineCentre(3), 14.6f + 6.0f + 1.0f);
}

TEST(TrackGeneratorTest, SettingsThatCannotWorkAreRefusedWithALogLine) {
    engine::LogCapture log;
    engine::LogSettings::SetForced(true);
    SpawnTuning tuning;
    tuning.intervalHeightMin = 4;
    tuning.intervalHeightMax = 2;
    tuning.minBlockValue = 9;
    tuning.maxBlockValue = 3;
    tuning.startingPhase.ballCount = 40;
    TrackGenerator generator;
    generator.cellSize = engine::Vector2(2.0f, 0.0f);
    // Validate changes both objects, the cell size in the generator and the rest in the tuning. A
    // reversed pair is not swapped: 4 and 2 become 1 and 3, and 9 and 3 become 1 and 20.
    generator.Validate(tuning);
    EXPECT_FLOAT_EQ(generator.cellSize.y, 2.0f);
    EXPECT_EQ(tuning.intervalHeightMin, 1);
    EXPECT_EQ(tuning.intervalHeightMax, 3);
    EXPECT_EQ(tuning.minBlockValue, 1);
    EXPECT_EQ(tuning.maxBlockValue, 20);
    // 40 balls do not fit into the opening's five lines of five columns, so the count drops to 25.
    EXPECT_EQ(tuning.startingPhase.ballCount, 25);
    // One line for each refused setting, where a pair of limits counts once: cell size, interval,
    // block values, ball count.
    EXPECT_EQ(log.Lines().size(), 4u);
    SpawnTuning fine;
    TrackGenerator other;
    other.Validate(fine);
    // Still four, so untouched defaults pass without a line.
    EXPECT_EQ(log.Lines().size(), 4u);
}

} // namespace
