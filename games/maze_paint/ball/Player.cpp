/*
 * Puts the ball on its start tile and keeps track of the tile it stands on. SetReady has to come
 * before Start, which otherwise switches the object off instead of calling Init.
 */
#include "games/maze_paint/ball/Player.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/field/Tile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace maze_paint {

void Player::Start() {
    if (_ready)
        Init();
    else
        gameObject()->SetActive(false);
}

void Player::Init() {
    _grid = ObrintGrid::GetInstance();
    if (!_grid)
        return;
    Tile* start = nullptr;
    // Both loops also test start, so the first match ends the whole search and not just its
    // column.
    for (int x = 0; x < _grid->fieldSizeX && !start; ++x)
        for (int y = 0; y < _grid->fieldSizeY && !start; ++y)
            if (Tile* tile = _grid->TileAt(x, y); tile && tile->IsFree() && !tile->SpawnWithGem())
                start = tile;
    if (!start) {
        engine::LogError("The field has no start tile");
        return;
    }
    SetCurrentTile(start);
    start->IsFirstTile = true;
    _controller = engine::FindObjectOfType<CrelunePlayerController>();
    initEvent.Invoke();
}

// Also moves the object onto the tile; a null tile clears the record and leaves the position
// alone.
void Player::SetCurrentTile(Tile* t) {
    _currentTile = t;
    if (t)
        transform()->SetPosition(t->transform()->position());
}

} // namespace maze_paint
