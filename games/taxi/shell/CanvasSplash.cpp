/*
 * Hides its own object on waking and, when asked, shows one of two pictures by the screen's height
 * over width.
 */
#include "games/taxi/shell/CanvasSplash.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace taxi {

void CanvasSplash::Awake() {
    gameObject()->SetActive(false);
}

void CanvasSplash::SetSplash() {
    const int width = engine::Screen::width();
    const float ratio = width > 0 ? static_cast<float>(engine::Screen::height()) / static_cast<float>(width) : 0.0f;
    // 1536 by 2048 gives 1.33, a tablet; 1080 by 1920 gives 1.78, a phone. A width of 0 gives
    // ratio 0 and so the tablet picture.
    const bool tablet = ratio < 1.5f;
    if (iPadSplash)
        iPadSplash->SetActive(tablet);
    if (iPhoneSplash)
        iPhoneSplash->SetActive(!tablet);
    if (SecondSplash)
        SecondSplash->SetActive(true);
}

} // namespace taxi
