/*
 * Paints one cell of the field when the ball covers it and answers questions about its
 * surroundings. Slides are worked out by stepping through cells until a wall or the edge. Init
 * must run first, as position, wall state and the GridHelper used for slides come from it.
 */
#include "games/maze_paint/field/Tile.h"

#include "games/maze_paint/field/GridHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cstdlib>
#include <stdexcept>

namespace maze_paint {

using helpers::EDirection;

namespace {
void Step(EDirection d, int& x, int& y) {
    switch (d) {
    case EDirection::Up:
        ++y;
        break;
    case EDirection::Down:
        --y;
        break;
    case EDirection::Right:
        ++x;
        break;
    case EDirection::Left:
        --x;
        break;
    default:
        break;
    }
}
} // namespace

void Tile::Init(ObrintGrid*, const TileData& tileData, GridHelper* gridHelper) {
    _tileData = tileData;
    _gridHelper = gridHelper;
}

// An accepted cover, forced or not, restarts the interval: after one at 10.0 s an unforced call at
// 10.2 s is dropped and one at 10.35 s passes. The time and IsPainted are set before their events
// go out, so a listener that calls back in sees the new state.
void Tile::CoverByPlayer(bool force) {
    if (!IsFree())
        throw std::logic_error("");
    const float now = engine::Time::realtimeSinceStartup();
    if (now - _prevTime < COVER_INTERVAL && !force)
        return;
    _prevTime = now;
    OnCoveredByPlayerEvent.Raise();
    if (!IsPainted) {
        IsPainted = true;
        OnPaintedEvent.Invoke();
    }
}

// With free tiles at x 2 to 5 and a wall at 6, going Right from 2 gives tile 5; a blocked first
// step gives this tile itself.
Tile* Tile::GetLastFreeTile(EDirection movementDirection) {
    Tile* last = this;
    if (!_gridHelper)
        return last;
    while (true) {
        int x = last->X(), y = last->Y();
        Step(movementDirection, x, y);
        Tile* next = _gridHelper->TryGetCell(x, y);
        if (!next || !next->IsFree())
            return last;
        last = next;
    }
}

Tile* Tile::GetTileByDirection(EDirection direction) {
    GridHelper* helper = GridHelper::GetInstance();
    if (!helper)
        return nullptr;
    int x = X(), y = Y();
    Step(direction, x, y);
    return helper->TryGetCell(x, y);
}

Tile* Tile::Neighbour(int dx, int dy) const {
    GridHelper* helper = GridHelper::GetInstance();
    return helper ? helper->TryGetCell(X() + dx, Y() + dy) : nullptr;
}

bool Tile::IsNeigbourh(const Tile* otherCell) const {
    if (!otherCell)
        return false;
    return (X() == otherCell->X() && std::abs(Y() - otherCell->Y()) == 1) ||
           (Y() == otherCell->Y() && std::abs(X() - otherCell->X()) == 1);
}

// The order of the tests settles diagonals: a tile up and to the right gives Up, one down and to
// the right gives Right, and anything to the left gives Left.
EDirection Tile::GetDirection(const Tile* otherCell) const {
    if (!otherCell) {
        engine::LogError("This must be ERROR!");
        return EDirection::None;
    }
    if (otherCell->X() < X())
        return EDirection::Left;
    if (otherCell->Y() > Y())
        return EDirection::Up;
    if (otherCell->X() > X())
        return EDirection::Right;
    if (otherCell->Y() < Y())
        return EDirection::Down;
    engine::LogError("Victim cell same as current cell");
    throw std::invalid_argument("otherCell");
}

// Grid y goes into the y component, although the field lies with grid y along world Z.
engine::Vector3 Tile::GetDirectionVector(EDirection direction) {
    switch (direction) {
    case EDirection::Up:
        return {0, 1, 0};
    case EDirection::Down:
        return {0, -1, 0};
    case EDirection::Right:
        return {1, 0, 0};
    case EDirection::Left:
        return {-1, 0, 0};
    default:
        return {0, 0, 0};
    }
}

} // namespace maze_paint
