/*
 * Treats the field as a graph whose nodes are the cells the ball stops on and whose edges are
 * slides. Check explores that graph forwards from the start tile, then backwards, to judge whether
 * a level can be finished. FewestSlides answers a harder question, the shortest painting order, by
 * trying slide sequences of growing length. Both rest on Slide for movement and on FindStart for
 * the first cell.
 */
#include "games/maze_paint/levels/LevelSolver.h"

#include "games/maze_paint/levels/FieldTransform.h"

#include "engine/core/Log.h"

#include <queue>
#include <vector>

namespace maze_paint {
namespace {

// Direction d is up, down, right, left for 0 to 3, with y growing upwards. The two tables must
// stay in step.
constexpr int DX[] = {0, 0, 1, -1};
constexpr int DY[] = {1, -1, 0, 0};

// Contains comes first because At does no range check; cells outside the field thus act as walls
// and end a slide.
bool Free(const TileDataArray& field, int x, int y) {
    return field.Contains(x, y) && field.At(x, y).IsFree;
}

// The cell a slide from (x, y) in direction d ends on (the same cell when blocked).
void Slide(const TileDataArray& field, int d, int& x, int& y) {
    while (Free(field, x + DX[d], y + DY[d])) {
        x += DX[d];
        y += DY[d];
    }
}

// Matches the decoding in Check: at height 10, cell (2, 3) is 23, and 23 / 10 and 23 % 10 give 2
// and 3 back.
int Index(const TileDataArray& field, int x, int y) {
    return x * field.Height() + y;
}

// Depth-first search with undo. `remaining` is the number of floor tiles still unpainted, and
// `painted` is back in its entry state on return, even after a success, so the caller can use it
// again.
bool SearchAll(const TileDataArray& field, std::vector<char>& painted, int x, int y, int remaining, int depth,
               int limit) {
    if (remaining == 0)
        return true;
    if (depth == limit)
        return false;
    for (int d = 0; d < 4; ++d) {
        int ex = x, ey = y;
        Slide(field, d, ex, ey);
        if (ex == x && ey == y)
            continue;
        // Holds just the cells this slide painted first. Undoing by this list leaves alone the
        // cells that earlier slides in the sequence had painted.
        std::vector<int> newly;
        for (int cx = x, cy = y;; cx += DX[d], cy += DY[d]) {
            int i = Index(field, cx, cy);
            if (!painted[i]) {
                painted[i] = 1;
                newly.push_back(i);
            }
            if (cx == ex && cy == ey)
                break;
        }
        bool done = SearchAll(field, painted, ex, ey, remaining - static_cast<int>(newly.size()), depth + 1, limit);
        for (int i : newly)
            painted[i] = 0;
        if (done)
            return true;
    }
    return false;
}

} // namespace

bool LevelSolver::FindStart(const TileDataArray& field, int& x, int& y) {
    for (int i = 0; i < field.Width(); ++i)
        for (int j = 0; j < field.Height(); ++j)
            if (field.At(i, j).IsFree && !field.At(i, j).SpawnWithGem) {
                x = i;
                y = j;
                return true;
            }
    return false;
}

// Painting order needn't be searched: if each reachable stop leads back to the start, the ball can
// always return and take any other slide, so it is enough that each floor tile lies on some
// reachable slide. For a straight corridor of three tiles with the start at one end, floorTiles is
// 3 and stops is 2.
LevelSolver::Report LevelSolver::Check(const TileDataArray& field) {
    Report report;
    if (field.Width() > 100 || field.Height() > 100) {
        report.problem = "larger than 100 x 100";
        return report;
    }
    if (!FindStart(field, report.startX, report.startY)) {
        report.problem = "no start tile";
        return report;
    }
    const int cells = field.Width() * field.Height();
    std::vector<char> reached(cells, 0), paintable(cells, 0);
    std::vector<std::vector<int>> reverse(cells);
    std::queue<int> open;
    int start = Index(field, report.startX, report.startY);
    reached[start] = 1;
    paintable[start] = 1;
    open.push(start);
    while (!open.empty()) {
        int at = open.front();
        open.pop();
        ++report.stops;
        int x = at / field.Height(), y = at % field.Height();
        for (int d = 0; d < 4; ++d) {
            int ex = x, ey = y;
            Slide(field, d, ex, ey);
            for (int cx = x, cy = y;; cx += DX[d], cy += DY[d]) {
                paintable[Index(field, cx, cy)] = 1;
                if (cx == ex && cy == ey)
                    break;
            }
            int to = Index(field, ex, ey);
            // A blocked direction records the cell as its own predecessor, which does no harm
            // since the backward walk skips cells already marked.
            reverse[to].push_back(at);
            if (!reached[to]) {
                reached[to] = 1;
                open.push(to);
            }
        }
    }
    // Every reachable stop must lead back to the start: walk the slides backwards.
    std::vector<char> leadsHome(cells, 0);
    leadsHome[start] = 1;
    // The queue is empty after the first walk, so it can serve again.
    open.push(start);
    while (!open.empty()) {
        int at = open.front();
        open.pop();
        for (int from : reverse[at])
            if (!leadsHome[from]) {
                leadsHome[from] = 1;
                open.push(from);
            }
    }
    for (int i = 0; i < cells; ++i) {
        int x = i / field.Height(), y = i % field.Height();
        if (field.At(x, y).IsFree)
            ++report.floorTiles;
        // The first problem in index order is kept; on the same cell, being cut off takes
        // precedence over being unpaintable.
        if (reached[i] && !leadsHome[i] && report.problem.empty())
            report.problem = engine::Str("the stop (", x, ", ", y, ") cuts the ball off from the start");
        if (field.At(x, y).IsFree && !paintable[i] && report.problem.empty())
            report.problem = engine::Str("the floor tile (", x, ", ", y, ") can't be painted");
    }
    report.solvable = report.problem.empty();
    return report;
}

int LevelSolver::FewestSlides(const TileDataArray& field, int limit) {
    int x = 0, y = 0;
    if (!FindStart(field, x, y))
        return -1;
    std::vector<char> painted(field.Width() * field.Height(), 0);
    int remaining = -1; // the start tile is painted at once
    for (int i = 0; i < field.Width(); ++i)
        for (int j = 0; j < field.Height(); ++j)
            remaining += field.At(i, j).IsFree ? 1 : 0;
    painted[Index(field, x, y)] = 1;
    // Limits are tried from 0 upwards, so the first success is the minimum. A field with one floor
    // tile gives 0, as nothing remains to paint. The work can grow fourfold with each extra slide.
    for (int slides = 0; slides <= limit; ++slides)
        if (SearchAll(field, painted, x, y, remaining, 0, slides))
            return slides;
    return -1;
}

LevelSolver::Report LevelSolver::CheckAsPlayed(const TileDataArray& map, bool loopLevel) {
    if (!loopLevel)
        return Check(FieldTransform::Apply(map, EFieldRotation::_360));
    // Ends at the first transform that fails and names it in the problem; when all pass, the
    // report is the one for _360.
    Report last;
    for (EFieldRotation rotation :
         {EFieldRotation::_90, EFieldRotation::_180, EFieldRotation::_270, EFieldRotation::_360}) {
        last = Check(FieldTransform::Apply(map, rotation));
        if (!last.solvable) {
            last.problem = engine::Str("under transform ", static_cast<int>(rotation), ": ", last.problem);
            return last;
        }
    }
    return last;
}

} // namespace maze_paint
