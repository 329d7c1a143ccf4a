/*
 * Start decides whether the hint appears and ties its end to two events, a score change and the
 * ball's first movement; whichever fires first calls Hide. Calling Hide again just repeats the
 * deactivation.
 */
#include "games/maze_paint/screens/UTutorial.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/levels/WorldManager.h"

namespace maze_paint {

void UTutorial::Start() {
    WorldManager* world = WorldManager::HasInstance() ? WorldManager::GetInstance() : nullptr;
    if (!world || !world->IsTutorialLevel()) {
        Hide();
        return;
    }
    if (tutorialRoot)
        tutorialRoot->SetActive(true);
    scoreSubscription = world->scoreChangedEvent.Subscribe([this] { Hide(); });
    engine::Ref<UTutorial> self = this;
    // The ball exists once the level is launched.
    world->FireOnGameLaunch([self] {
        // The callback may run after Start has returned, so both the screen and the player are
        // looked up again here.
        if (!self || !Player::HasInstance())
            return;
        if (auto* controller = Player::GetInstance()->GetComponent<CrelunePlayerController>())
            self->moveSubscription = controller->onPlayerMovementStartedEvent.Subscribe(
                [raw = self.get()](Tile*, Tile*, helpers::EDirection) { raw->Hide(); });
    });
}

void UTutorial::Hide() {
    if (tutorialRoot)
        tutorialRoot->SetActive(false);
}

} // namespace maze_paint
