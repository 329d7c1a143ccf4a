#include "app/SceneRegistry.h"

#include "app/DemoScene.h"
#include "app/ScriptHooks.h"
#include "engine/core/SceneManager.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/CanvasSystem.h"
#include "games/bottle_flip/BottleFlipScene.h"
#include "games/maze_paint/screens/MazePaintScenes.h"
#include "games/snake/SnakeScene.h"
#include "games/solitaire/shell/SolitaireScene.h"
#include "games/taxi/TaxiScene.h"
#include "hub/HubScenes.h"

namespace app {

void RegisterAllScenes() {
    // Build order: the start-up scene (0), the hub (1), the return scene; then
    // the games' own scenes; then a placeholder for every entry scene no game
    // has; the demonstration scene last.
    hub::RegisterHubScenes();
    solitaire::SolitaireScene::Register();
    maze_paint::MazePaintScenes::Register();
    Quarnish::SnakeScene::Register();
    bottle_flip::BottleFlipScene::Register();
    taxi::TaxiScene::Register();
    hub::RegisterPlaceholdersForAllEntries();
    engine::SceneManager::Register(DemoScene::NAME, DemoScene::Build);
}

void InstallScriptHooks() {
    ScriptHooks& hooks = ScriptHooks::Current();
    // UI elements answer with their rect transform's screen rectangle.
    hooks.AddScreenRectFinder([](engine::GameObject& object) { return engine::CanvasSystem::ScreenRectOf(object); });
    // The script's `ads fill|nofill|reward|close` lines drive the stand-in ad network.
    hooks.SetAdsHandler([](const std::string& action) { return engine::AdNetwork::Current().RunCommand(action); });
}

} // namespace app
