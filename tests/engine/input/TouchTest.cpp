/*
 * Checks how raw finger and mouse events become the per-frame touch list, and how touches and
 * mouse button 0 mirror each other. Events are queued on `script` and applied by Frame(), after
 * which the tests read the touches' phases, positions and ids. A touch that ends or is cancelled
 * stays listed for one more frame, and several tests depend on that extra frame. When events come
 * faster than frames, a touch's later events are held back so that its beginning is still seen.
 */
#include "InputTestScene.h"

#include "engine/core/Log.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {

using TouchTest = InputTestScene;

TEST_F(TouchTest, FingerGoesThroughEveryPhase) {
    script.TouchDown({100, 200});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetTouch(0).position == Vector2(100, 200));

    Frame();
    // No event came for this finger, so it stays in the list as Stationary with no movement.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetTouch(0).deltaPosition == Vector2::zero());

    script.TouchMove({110, 190});
    // Two moves within a frame merge into one: the last position wins, and the delta runs from the
    // previous frame's position, (130 - 100, 180 - 200) = (30, -20).
    script.TouchMove({130, 180});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::GetTouch(0).position == Vector2(130, 180));
    EXPECT_TRUE(Input::GetTouch(0).deltaPosition == Vector2(30, -20));
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 1.0f / 60.0f, 1e-5f);

    script.TouchUp({130, 180});
    Frame();
    // The lifted finger is still counted on this frame, so that code reading the list can see
    // Ended. It is gone on the next.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, TapShorterThanAFrameIsSeenOnTwoFrames) {
    script.TouchDown({50, 60});
    script.TouchMove({55, 60});
    script.TouchUp({55, 60});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The first frame reports where the finger went down, not where it already is. The move and
    // the lift wait for the next frame, which shows Ended at (55, 60).
    EXPECT_TRUE(Input::GetTouch(0).position == Vector2(50, 60));

    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetTouch(0).position == Vector2(55, 60));

    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, QuickClickThenAPressOnTheNextFrame) {
    script.Click({100, 100});
    Frame();
    // This press arrives while the release of the first click is still waiting to be reported, so
    // one frame has to carry both.
    script.MouseDown({102, 100});
    script.MouseMove({120, 100});
    Frame();
    // The first tap ends while the second begins; its finger id is still taken.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // The new press is only 2 pixels from the first and a frame later, so it counts as the second
    // tap of a pair.
    EXPECT_EQ(Input::GetTouch(1).tapCount, 2);
    // Up and down are both true on the same frame: the old press ends as the new one begins.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The move to (120, 100) was queued together with the press, but Began took up that frame, so
    // the move is reported here.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::GetTouch(0).position == Vector2(120, 100));
    script.MouseUp({120, 100});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(TouchTest, CancelledTouchReportsCanceledOnce) {
    script.TouchDown({10, 10});
    Frame();
    script.TouchCancel();
    Frame();
    // A cancelled touch gets its one last frame like a lifted one, with Canceled in place of
    // Ended.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, FingerIdsAreTheSmallestFreeAndNotReusedInTheFrameTheyEnd) {
    // The platform's own ids can be any numbers, such as 100 and 200. They are mapped to small
    // finger ids handed out from 0.
    script.TouchDown({10, 10}, 100);
    script.TouchDown({20, 20}, 200);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    // Finger 0 lifts while a third goes down: 0 is still listed this frame.
    script.TouchUp({10, 10}, 100);
    script.TouchDown({30, 30}, 300);
    Frame();
    ASSERT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Id 0 still belongs to the touch that is ending and id 1 is held, so the newcomer gets 2.
    // Reusing 0 here would put two touches with one id in the same list.
    EXPECT_EQ(Input::GetTouch(2).fingerId, 2);

    // This frame drops the ended touch, which frees id 0 for the next finger.
    Frame();
    script.TouchDown({40, 40}, 400);
    Frame();
    ASSERT_EQ(Input::touchCount(), 3);
    // The list keeps the order of arrival, not of ids: the newest touch is last, although it has
    // the smallest id.
    EXPECT_EQ(Input::GetTouch(2).fingerId, 0);
}

TEST_F(TouchTest, LeftMouseButtonIsTouchZero) {
    // The click goes down and up before one frame. The button and the touch must spread it over
    // two frames in step, so that code using either one sees the same click.
    script.Click({200, 300});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::mousePosition() == engine::Vector3(200, 300, 0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, MouseDragMovesTouchZero) {
    script.MouseDown({100, 100});
    Frame();
    script.MouseMove({120, 90});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::GetTouch(0).deltaPosition == Vector2(20, -10));
    script.MouseUp({120, 90});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(TouchTest, RightMouseButtonIsNoTouch) {
    // Only the left button stands in for a finger; button 1 is held here without adding a touch.
    script.MouseDown({100, 100}, 1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, FirstFingerDrivesMouseButtonZero) {
    script.TouchDown({70, 80}, 5);
    script.TouchDown({300, 400}, 6);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The pointer takes the position of the first finger, although the second went down later in
    // the same frame.
    EXPECT_TRUE(Input::mousePosition() == engine::Vector3(70, 80, 0));
    script.TouchMove({75, 85}, 5);
    script.TouchMove({310, 410}, 6);
    Frame();
    EXPECT_TRUE(Input::mousePosition() == engine::Vector3(75, 85, 0));
    // Finger 6 is still down, yet the button is released: it follows the first finger and is not
    // passed on to the one that remains.
    script.TouchUp({75, 85}, 5);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(TouchTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    Input::SetMultiTouchEnabled(false);
    script.TouchDown({10, 10}, 1);
    Frame();
    // With one touch already active, the second finger is ignored altogether, so its move must not
    // shift the first touch from (10, 10).
    script.TouchDown({20, 20}, 2);
    script.TouchMove({25, 25}, 2);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetTouch(0).position == Vector2(10, 10));
    script.TouchUp({25, 25}, 2);
    script.TouchUp({10, 10}, 1);
    Frame();
    // The first of these frames reports the end of the touch and the second removes it. After
    // that, the finger that was ignored before is accepted when it goes down again.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    script.TouchDown({30, 30}, 2);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(TouchTest, QuickSecondTapNearTheFirstCountsUp) {
    script.TouchDown({100, 100});
    script.TouchUp({100, 100});
    Frame();
    Frame();
    // Two frames later and 5 by 2 pixels away is close enough in time and place to count as a
    // second tap.
    script.TouchDown({105, 102});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    script.TouchUp({105, 102});
    // The position stays the same, but a second's pause breaks the chain and the count starts
    // again at 1.
    engine.StepSeconds(1.0f);
    script.TouchDown({105, 102});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(TouchTest, OutOfRangeIndicesAnswerSafely) {
    engine::LogCapture log;
    Frame();
    for (int button : {-1, 3, 7, 1000}) {
        EXPECT_FALSE(Input::GetMouseButton(button)) << button;
        EXPECT_FALSE(Input::GetMouseButtonDown(button)) << button;
        EXPECT_FALSE(Input::GetMouseButtonUp(button)) << button;
    }
    // Asking for a touch that is not there returns a placeholder with finger id -1 and phase
    // Canceled, and logs the call, so careless callers do not read past the list.
    const engine::Touch none = Input::GetTouch(0);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_EQ(none.phase, TouchPhase::Canceled);
    EXPECT_TRUE(log.Contains("GetTouch(0)"));
}

TEST_F(TouchTest, LosingFocusLetsGoOfEverything) {
    script.TouchDown({10, 10});
    script.KeyDown(engine::KeyCode::Space);
    Frame();
    // The key and finger may be released while another window has the focus, and those events
    // would never arrive. Letting go of everything here keeps them from being stuck down.
    script.LoseFocus();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::Space));
    // The key gets a normal up edge, so code waiting for the release still runs.
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Space));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
