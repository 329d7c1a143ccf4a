/*
 * Waits for the grid's init event, then scans the field cell by cell and clones the template onto
 * tiles that want a gem. Without a grid at start, no listener is added and no gem appears.
 */
#include "games/maze_paint/points/GemSpawner.h"

#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/points/Gem.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/field/Tile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace maze_paint {

void GemSpawner::Start() {
    _grid = ObrintGrid::GetInstance();
    if (!_grid)
        return;
    engine::Ref<GemSpawner> self = this;
    // The listener holds a Ref and tests it, so Init is skipped once that Ref reads null.
    _grid->initEvent.AddListener([self] {
        if (self)
            self->Init();
    });
}

void GemSpawner::Init() {
    GameConfig* config = GameConfig::GetInstance();
    if (!config || !config->GemEnabled || !_grid)
        return;
    for (int x = 0; x < _grid->fieldSizeX; ++x)
        for (int y = 0; y < _grid->fieldSizeY; ++y)
            if (const Tile* tile = _grid->TileAt(x, y); tile && tile->SpawnWithGem())
                SpawnGem(*tile);
}

Gem* GemSpawner::SpawnGem(const Tile& tile) {
    if (!gemTemplate) {
        engine::LogError("GemSpawner: no gem template");
        return nullptr;
    }
    engine::GameObject* clone = engine::Instantiate(gemTemplate->gameObject(), transform());
    // The clone's parent is the spawner, so it has to be moved to the tile explicitly.
    clone->transform()->SetPositionAndRotation(tile.transform()->position(), tile.transform()->rotation());
    clone->SetActive(true);
    return clone->GetComponent<Gem>();
}

} // namespace maze_paint
