#pragma once
// Builds the bottle game's interface into the scene being built: one overlay
// canvas with the screens' root, the HUD's root and the waiting screen's root,
// the screen manager with the screen and HUD templates (main menu with its
// settings panel and the "Back" button to the hub, end-of-game screen, second
// chance, waiting screen, play HUD), the safe-area and banner-strip resizers
// and the mute switch. Layouts use reference pixels of a 540x960 portrait
// canvas and keep clear of the hub's promotion tiles and the banner.
#include <memory>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace bottle_flip {

class BootleGameManager;
class GamePlayControl;
class LevelProgressControl;
class BottleUIManager;
class BottlesSettings;

struct BottleUi {
    BottleUIManager* manager = nullptr;
    engine::GameObject* canvas = nullptr;
};

// Call after the game manager and the in-level controller exist (their change
// streams are created), before the first frame: the screen manager subscribes
// to both when it is created. `progressControl` is the scene's one progress
// record, shared with the in-level controller.
// `bottles` is the catalogue the shop lists (none: an empty list).
BottleUi BuildBottleUi(BootleGameManager& gameManager, GamePlayControl& gamePlay,
                       std::shared_ptr<LevelProgressControl> progressControl,
                       std::shared_ptr<BottlesSettings> bottles = nullptr);

// An inactive template of the level title for the world builder's
// `titleTemplate`: a world-space text with a `GameTitle` whose tween
// animation (set up as data, not autoplayed) carries it up and out of view.
engine::GameObject* BuildGameTitleTemplate(engine::Transform* parent);

} // namespace bottle_flip
