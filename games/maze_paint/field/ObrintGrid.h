#pragma once
// The field: one Tile per cell of a level array, after the level's
// transform, laid out in the horizontal plane (x along world X, y along
// world Z) under `root`, which centres it.
#include "games/maze_paint/levels/EFieldRotation.h"
#include "games/maze_paint/levels/TileDataArray.h"

#include "helpers/FireEvent.h"
#include "helpers/SceneSingleton.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace maze_paint {

class GridHelper;
class PlayerAccount;
class Tile;

class ObrintGrid : public helpers::SceneSingleton<ObrintGrid> {
public:
    static constexpr const char* CLASS_NAME = "ObrintGrid";

    engine::Ref<engine::Transform> root;
    std::vector<engine::Ref<Tile>> allTiles;
    engine::Prefab tileTemplate;
    engine::Vector3 southBorderLocalPosition{0.0f, -0.5f, 0.0f};
    bool defaultBorderDark = false;
    engine::Prefab southBorderTemplateLight;
    // Declared beside the light one; the border's dark state hides the light border instead.
    engine::Prefab southBorderTemplateDark;
    int fieldSizeX = 0, fieldSizeY = 0;
    float distanceOffsetModif = 0.99f;
    engine::Ref<engine::GameObject> southBorderLight;
    helpers::FireEvent initEvent;

    ObrintGrid() { SetReceivesFrameCallbacks(false); }

    void Create(const TileDataArray& tileDatas, EFieldRotation fieldRotationParameter);
    Tile* CreateTile(const TileData& tileData);
    void CreateSouthBorder();
    void UpdateBorderState();
    void OnLevelEnd(bool victory);
    void ClearGrid();
    Tile* TileAt(int x, int y) const;
    // [x, y] in one array of fieldSizeX x fieldSizeY, x major.
    const std::vector<engine::Ref<Tile>>& Tiles() const { return _tiles; }

private:
    std::vector<engine::Ref<Tile>> _tiles; // [x, y], x major
    engine::Ref<PlayerAccount> _playerAccount;
    engine::Subscription darkModeSubscription, levelEndSubscription;
    bool runningGame = false;
};

} // namespace maze_paint
