/*
 * Subscribes to its gem's collection at start; an unset gem means no subscription.
 */
#include "games/maze_paint/points/GemView.h"

#include "games/maze_paint/points/Gem.h"

namespace maze_paint {

void GemView::Start() {
    if (gem)
        collectedSubscription = gem->onCollectedEvent.Subscribe([this] { OnGemCollected(); });
}

} // namespace maze_paint
