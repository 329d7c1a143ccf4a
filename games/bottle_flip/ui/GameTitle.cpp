/*
 * Showing the title rewinds its tween to the start; hiding it replays the tween, which carries it
 * away.
 */
#include "games/bottle_flip/ui/GameTitle.h"

#include "engine/lib/TweenAnimation.h"

namespace bottle_flip {

engine::Ref<GameTitle> GameTitle::instance;

void GameTitle::Awake() {
    SetInstance(this);
}

void GameTitle::Show() {
    if (thisAnimation)
        thisAnimation->Rewind();
}

void GameTitle::Hide() {
    if (thisAnimation)
        thisAnimation->Restart();
}

} // namespace bottle_flip
