/*
 * LateUpdate is a small state machine over the primary pointer: a press stores the start point and
 * moves Released to Prepared, and Prepared reports through ContinueSwipe each frame. Distances are
 * measured from that start point, not from the last frame.
 */
#include "helpers/SwipeRecognizer.h"

#include "helpers/DeviceHelper.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <cmath>

namespace helpers {

using engine::Input;
using engine::Screen;
using engine::Vector2;

namespace {
Vector2 PointerPosition() {
    const engine::Vector3 p = Input::mousePosition();
    return {p.x, p.y};
}
} // namespace

Vector2 SwipeRecognizer::GetMouseDelta() {
    fingerEnd = PointerPosition();
    return fingerEnd - fingerStart;
}

EDirection SwipeRecognizer::GetSwipeDirection(Vector2 d) {
    // Ties count as vertical, and a zero vertical part as Down: (3, 3) is Up, (0, 0) is Down.
    if (std::fabs(d.x) > std::fabs(d.y))
        return d.x > 0.0f ? EDirection::Right : EDirection::Left;
    return d.y > 0.0f ? EDirection::Up : EDirection::Down;
}

bool SwipeRecognizer::SwipeDisabled() const {
    if (!DeviceHelper::IsIPhoneX())
        return false;
    const float dpi = Screen::dpi();
    const float y = PointerPosition().y;
    // On a screen 2400 pixels high at 400 dpi, the top 200 and the bottom 100 pixels are excluded.
    // Only the pointer's current position counts, not where the swipe began.
    return (static_cast<float>(Screen::height()) - y) / dpi < 0.5f || y / dpi < 0.25f;
}

float SwipeRecognizer::DeviceDiagonalSizeInInches() {
    const float w = static_cast<float>(Screen::width()) / Screen::dpi();
    const float h = static_cast<float>(Screen::height()) / Screen::dpi();
    return std::sqrt(w * w + h * h);
}

bool SwipeRecognizer::SelectInitialSwipeDirection() {
    swipeDirection = GetSwipeDirection(GetMouseDelta());
    return true;
}

void SwipeRecognizer::ContinueSwipe() {
    if (SwipeDisabled())
        return;
    const Vector2 displacement = GetMouseDelta();
    swipeDirection = GetSwipeDirection(displacement);
    if (OnSwipeDotsContinue.ListenerCount() > 0)
        OnSwipeDotsContinue.Raise(displacement, swipeDirection);
    // On a screen 2450 pixels high, a drag of 100 pixels is 1 unit.
    if (OnSwipeInchesContinue.ListenerCount() > 0)
        OnSwipeInchesContinue.Raise(
            displacement * (SWIPE_UNITS_PER_SCREEN_HEIGHT / static_cast<float>(Screen::height())), swipeDirection);
}

void SwipeRecognizer::LateUpdate() {
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    const bool released = Input::GetMouseButtonUp(0);
    switch (swipeState) {
    case SwipeState::Released:
        // Held counts as well as pressed, so after a listener calls Reset() in mid-drag, the next
        // frame starts a new swipe at the current position.
        if (pressed || held) {
            fingerStart = fingerEnd = PointerPosition();
            swipeState = SwipeState::Prepared;
        }
        break;
    case SwipeState::Prepared:
        if (held || released)
            ContinueSwipe();
        break;
    case SwipeState::Performed:
        break;
    }
    // A state of Released here means no swipe is open, or a listener has just reset it; neither
    // raises an end event.
    if (pressed || held || released || swipeState == SwipeState::Released)
        return;
    // The first frame without pointer activity ends the swipe.
    ContinueSwipe();
    // Raised even where SwipeDisabled suppressed the displacement reports.
    if (OnSwipeEnded.ListenerCount() > 0)
        OnSwipeEnded.Raise(GetSwipeDirection(GetMouseDelta()));
    swipeState = SwipeState::Released;
    fingerStart = fingerEnd = Vector2::zero();
}

} // namespace helpers
