/*
 * Turns tile data into tile objects and keeps them in two forms: allTiles, in creation order, and
 * _tiles, indexed by cell. Create subscribes to the running game if there is one, lays out the
 * rotated field, centres the root, adds the south border and then announces that it is ready.
 * ClearGrid undoes the tiles before another build. The subscriptions keep the border in step with
 * dark mode and cover unpainted floor after a victory.
 */
#include "games/maze_paint/field/ObrintGrid.h"

#include "games/maze_paint/levels/FieldTransform.h"
#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/field/GridHelper.h"
#include "games/maze_paint/store/PlayerAccount.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "engine/core/Log.h"

namespace maze_paint {

void ObrintGrid::Create(const TileDataArray& tileDatas, EFieldRotation fieldRotationParameter) {
    // Without a WorldManager the grid still builds, but follows neither dark mode nor the level's
    // end.
    if (WorldManager::HasInstance()) {
        runningGame = true;
        _playerAccount = PlayerAccount::GetOrCreateInstance();
        engine::Ref<ObrintGrid> self = this;
        darkModeSubscription = _playerAccount->IsDarkModeOn().OnValueChangedEvent.Subscribe([self] {
            if (self)
                self->UpdateBorderState();
        });
        levelEndSubscription = WorldManager::GetInstance()->OnLevelEndEvent.Subscribe([self](bool victory) {
            if (self)
                self->OnLevelEnd(victory);
        });
    }
    FieldTransform transform(tileDatas.Width(), tileDatas.Height(), fieldRotationParameter);
    // The sizes are taken after rotation, so they may differ from the data's own. They and _tiles
    // must be set before CreateTile, which uses them to find a tile's slot.
    fieldSizeX = transform.SizeX();
    fieldSizeY = transform.SizeY();
    _tiles.assign(static_cast<std::size_t>(fieldSizeX) * fieldSizeY, nullptr);
    for (int i = 0; i < tileDatas.Width(); ++i)
        for (int j = 0; j < tileDatas.Height(); ++j) {
            const TileData& r = tileDatas.At(i, j);
            int x = 0, y = 0;
            // Gives the rotated cell for source cell (i, j); the floor and gem flags are carried
            // over unchanged.
            transform.Place(i, j, r, x, y);
            CreateTile(TileData(x, y, r.IsFree, r.SpawnWithGem));
        }
    // Centres the field when tiles stand one unit apart: 20 x 15 puts the root at (-9.5, 0, -7),
    // so columns run from -9.5 to 9.5.
    if (root)
        root->SetLocalPosition({0.5f - fieldSizeX * 0.5f, 0.0f, 0.5f - fieldSizeY * 0.5f});
    CreateSouthBorder();
    // Invoked last, when listeners can find every tile and the border in place.
    initEvent.Invoke();
}

Tile* ObrintGrid::CreateTile(const TileData& tileData) {
    const int x = tileData.xPos, y = tileData.yPos;
    engine::Transform* parent = root ? root.get() : transform();
    // With no template, or if no object comes back, a bare object is made and given a Tile below.
    engine::GameObject* object = tileTemplate ? engine::Instantiate(tileTemplate, parent) : nullptr;
    if (!object)
        object = engine::GameObject::Create("Tile", parent);
    Tile* tile = object->GetComponentInChildren<Tile>(true);
    if (!tile)
        tile = object->AddComponent<Tile>();
    object->name = engine::Str("Tile x= ", x, " y= ", y);
    allTiles.push_back(tile);
    const engine::Vector3& scale = object->transform()->localScale();
    // The step is the offset factor times the object's own scale: factor 1 and scale 1 put cell
    // (2, 3) at (2, 0, 3).
    object->transform()->SetLocalPosition({distanceOffsetModif * x * scale.x, 0.0f, distanceOffsetModif * y * scale.z});
    tile->Init(this, tileData, GetComponent<GridHelper>());
    // Column by column: in a 20 x 15 field, cell (2, 3) is slot 2 * 15 + 3 = 33. A tile outside
    // the field stays in allTiles but gets no slot.
    if (x >= 0 && y >= 0 && x < fieldSizeX && y < fieldSizeY)
        _tiles[static_cast<std::size_t>(x) * fieldSizeY + y] = tile;
    return tile;
}

void ObrintGrid::CreateSouthBorder() {
    GameConfig* config = GameConfig::HasInstance() ? GameConfig::GetInstance() : nullptr;
    if (!config || !config->BlockTilesEnabled || !southBorderTemplateLight)
        return;
    engine::GameObject* border = engine::Instantiate(southBorderTemplateLight, root ? root.get() : transform());
    border->transform()->SetLocalPosition(southBorderLocalPosition);
    southBorderLight = border;
    UpdateBorderState();
}

void ObrintGrid::UpdateBorderState() {
    if (!southBorderLight)
        return;
    // Outside a running game defaultBorderDark decides. The border is the light one, so dark hides
    // it.
    bool dark = runningGame && _playerAccount ? _playerAccount->IsDarkModeOn().Value() : defaultBorderDark;
    southBorderLight->SetActive(!dark);
}

void ObrintGrid::OnLevelEnd(bool victory) {
    if (!victory)
        return;
    // Walks a copy, so the loop stays valid if covering a tile changes allTiles. Tiles already
    // painted are passed over.
    for (const auto& tile : std::vector<engine::Ref<Tile>>(allTiles))
        if (tile && tile->IsFree() && !tile->IsPainted)
            tile->CoverByPlayer(false);
}

void ObrintGrid::ClearGrid() {
    allTiles.clear();
    _tiles.clear();
    engine::Transform* parent = root ? root.get() : nullptr;
    if (!parent)
        return;
    // Children are gathered first because destroying one at once changes the child list and would
    // upset an index loop.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < parent->childCount(); ++i)
        children.push_back(parent->GetChild(i)->gameObject());
    for (engine::GameObject* child : children)
        engine::DestroyImmediate(child);
}

Tile* ObrintGrid::TileAt(int x, int y) const {
    // The empty check matters after ClearGrid, which drops the tiles but leaves the sizes as they
    // were.
    if (x < 0 || y < 0 || x >= fieldSizeX || y >= fieldSizeY || _tiles.empty())
        return nullptr;
    return _tiles[static_cast<std::size_t>(x) * fieldSizeY + y].get();
}

} // namespace maze_paint
