/*
 * Subscribes the view to its gem's collected event, if it has a gem.
 */
#include "games/maze_paint/GemView.h"

#include "games/maze_paint/Gem.h"

namespace maze_paint {

void GemView::Start() {
    if (gem)
        collectedSubscription = gem->onCollectedEvent.Subscribe([this] { OnGemCollected(); });
}

} // namespace maze_paint
