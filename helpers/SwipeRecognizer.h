#pragma once
// Turns the primary pointer into swipes. While held, every frame from the one
// after the press reports the displacement from the press point and its
// dominant direction; the first frame without pointer activity reports once
// more and then raises OnSwipeEnded. Reset() ends a swipe without an end
// event, so a listener can chain moves along one long drag.
//
// Swipe units: 1/24.5 of the screen height (not dpi based). On tall screens
// the top 0.5 inch and the bottom 0.25 inch do not report.
#include "helpers/EDirection.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace helpers {

class SwipeRecognizer : public engine::Behaviour {
public:
    enum class SwipeState { Prepared = 0, Performed = 1, Released = 2 };

    static constexpr float SWIPE_UNITS_PER_SCREEN_HEIGHT = 24.5f;

    // Displacement in pixels, direction.
    engine::Event<engine::Vector2, EDirection> OnSwipeDotsContinue;
    // Displacement in swipe units, direction.
    engine::Event<engine::Vector2, EDirection> OnSwipeInchesContinue;
    engine::Event<EDirection> OnSwipeEnded;

    EDirection SwipeDirection() const { return swipeDirection; }
    void SetSwipeDirection(EDirection value) { swipeDirection = value; }
    SwipeState State() const { return swipeState; }

    void Reset() { swipeState = SwipeState::Released; }
    // Pointer position minus the swipe's start; remembers the position as its end.
    engine::Vector2 GetMouseDelta();
    static EDirection GetSwipeDirection(engine::Vector2 displacement);
    bool SwipeDisabled() const;
    static float DeviceDiagonalSizeInInches();
    static engine::Vector2 NormalizeMouseDelta(engine::Vector2 displacement) { return displacement; }
    bool SelectInitialSwipeDirection();

    void LateUpdate() override;

private:
    void ContinueSwipe();

    SwipeState swipeState = SwipeState::Released;
    engine::Vector2 fingerStart;
    engine::Vector2 fingerEnd;
    EDirection swipeDirection = EDirection::Up;
};

} // namespace helpers
