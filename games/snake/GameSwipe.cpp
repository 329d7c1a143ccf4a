/*
 * Snaps a swipe to one of four axis directions and holds it until the next one. Awake claims the
 * singleton before subscribing, and OnDestroy undoes both.
 */
#include "games/snake/GameSwipe.h"

#include "framework/input/TouchButtonController.h"

#include "engine/core/StaticInstance.h"

#include <cmath>

namespace Quarnish {

engine::Ref<GameSwipe> GameSwipe::instance;

void GameSwipe::Awake() {
    if (!engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged))
        return;
    if (touchButtonController)
        swiping = touchButtonController->onSwipe.Subscribe([this](bool started) { OnSwipe(started); });
    direction = engine::Vector3(0.0f, 1.0f, 0.0f);
}

void GameSwipe::OnDestroy() {
    swiping.Reset();
    if (instance.get() == this)
        instance.reset();
}

void GameSwipe::OnSwipe(bool started) {
    // The event's false value leaves the last direction in place.
    if (!started || !touchButtonController)
        return;
    const engine::Vector2 d =
        touchButtonController->CurrentTouchPosition() - touchButtonController->StartTouchPosition();
    auto sign = [](float v) { return v < 0.0f ? -1.0f : 1.0f; };
    // Travel of (30, -12) gives (1, 0, 0); a tie such as (20, -20) counts as vertical and gives
    // (0, -1, 0).
    if (std::fabs(d.x) > std::fabs(d.y))
        direction = engine::Vector3(sign(d.x), 0.0f, 0.0f);
    else
        direction = engine::Vector3(0.0f, sign(d.y), 0.0f);
}

} // namespace Quarnish
