/*
 * Works once, at Start: on a screen 2400 pixels high whose safe area tops out at 2280, the root's
 * lower offset becomes 120.
 */
#include "games/bottle_flip/ui/SafeScreenResizer.h"

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace bottle_flip {

float SafeScreenResizer::TopInset() {
    return static_cast<float>(engine::Screen::height()) - engine::Screen::safeArea().yMax();
}

void SafeScreenResizer::Start() {
    if (!screenRoot)
        return;
    engine::Vector2 offset = screenRoot->offsetMin();
    screenRoot->SetOffsetMin(engine::Vector2(offset.x, TopInset()));
}

} // namespace bottle_flip
