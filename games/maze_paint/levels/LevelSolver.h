#pragma once
// Checks a field (an array indexed [x, y] as the grid lays it out) against
// the rule every shipped level keeps: from the start tile, slides can paint
// every floor tile, and no stop the ball can reach cuts it off from the start.
// The map tool and the content test run it.
#include "games/maze_paint/levels/EFieldRotation.h"
#include "games/maze_paint/levels/TileDataArray.h"

#include <string>

namespace maze_paint {

class LevelSolver {
public:
    struct Report {
        bool solvable = false;
        std::string problem; // why not, when not
        int startX = -1, startY = -1;
        int floorTiles = 0;
        int stops = 0; // cells the ball can rest on
    };

    // The start tile: the first floor tile free of gems, x ascending, then y.
    static bool FindStart(const TileDataArray& field, int& x, int& y);
    static Report Check(const TileDataArray& field);
    // The fewest slides that paint the whole field, or -1 when it takes more
    // than `limit` (a small search, for small fields).
    static int FewestSlides(const TileDataArray& field, int limit);
    // Check for each transform a level of that kind is played under: first
    // and pinned maps as drawn, loop maps under all four.
    static Report CheckAsPlayed(const TileDataArray& map, bool loopLevel);
};

} // namespace maze_paint
