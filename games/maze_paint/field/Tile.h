#pragma once
// One cell of the field. A floor tile is painted by its first accepted
// cover; covers are accepted at most once per 0.3 s of real time unless
// forced.
#include "games/maze_paint/levels/TileData.h"

#include "helpers/EDirection.h"
#include "helpers/FireEvent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <limits>

namespace maze_paint {

class GridHelper;
class ObrintGrid;

class Tile : public engine::Behaviour {
public:
    static constexpr float COVER_INTERVAL = 0.3f;

    bool IsPainted = false;
    bool IsFirstTile = false;
    helpers::FireEvent OnPaintedEvent;
    engine::Event<> OnCoveredByPlayerEvent;

    Tile() { SetReceivesFrameCallbacks(false); }
    Tile(const Tile& other) : Behaviour(other), IsPainted(false), IsFirstTile(false) {
        SetReceivesFrameCallbacks(false);
    }

    void Init(ObrintGrid* grid, const TileData& tileData, GridHelper* gridHelper);
    // Covering a wall is an error: it throws and changes nothing.
    void CoverByPlayer(bool force);
    Tile* GetLastFreeTile(helpers::EDirection movementDirection);
    Tile* GetTileByDirection(helpers::EDirection direction);
    // The eight neighbours, through the scene's GridHelper; none outside the field.
    Tile* LeftDownCell() const { return Neighbour(-1, -1); }
    Tile* LeftCell() const { return Neighbour(-1, 0); }
    Tile* LeftUpCell() const { return Neighbour(-1, 1); }
    Tile* UpCell() const { return Neighbour(0, 1); }
    Tile* RightUpCell() const { return Neighbour(1, 1); }
    Tile* RightCell() const { return Neighbour(1, 0); }
    Tile* RightDownCell() const { return Neighbour(1, -1); }
    Tile* DownCell() const { return Neighbour(0, -1); }
    bool IsNeigbourh(const Tile* otherCell) const;
    helpers::EDirection GetDirection(const Tile* otherCell) const;
    static engine::Vector3 GetDirectionVector(helpers::EDirection direction);

    int X() const { return _tileData.xPos; }
    int Y() const { return _tileData.yPos; }
    bool IsFree() const { return _tileData.IsFree; }
    bool SpawnWithGem() const { return _tileData.SpawnWithGem; }

private:
    Tile* Neighbour(int dx, int dy) const;

    TileData _tileData;
    engine::Ref<GridHelper> _gridHelper;
    // The first cover is always accepted, even in the first 0.3 s of the run.
    float _prevTime = -std::numeric_limits<float>::infinity();
};

} // namespace maze_paint
