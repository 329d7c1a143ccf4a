#pragma once
// The maze game's scene "_GameScene", built in code: the kept managers, the
// level world, the field, camera and effects, and every screen.
#include <string>

namespace maze_paint {

class DataManager;
class GameConfig;
class GridBuilder;

class MazePaintScenes {
public:
    // Registers "_GameScene" (before the hub's placeholders).
    static void Register();
    static void BuildGameScene();
    // Settings the game can't run with are refused with a log line and the
    // default used: a review step of 0, no themes, a theme without first or
    // loop colour schemes, corridor lengths with min >= max.
    static void CheckSettings(GameConfig& config, DataManager& catalogue, GridBuilder& builder);
    // Fills the catalogue from assets/maze_paint/levels/ and the themes.
    static void FillCatalogue(DataManager& catalogue);
};

} // namespace maze_paint
