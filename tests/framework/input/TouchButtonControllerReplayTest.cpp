/*
 * Runs a table of touch and mouse scenarios against touch controllers and compares the button
 * events of each step with an expected string. A scenario builds its controllers on the harness,
 * lists the input step by step, and may inspect the controllers once the last step is done. One
 * parametrised test plays every row, so new behaviour is covered by adding a row. Modes that a row
 * does not set keep the controller's defaults, and neighbouring rows often differ in a single mode
 * to show its effect.
 */
#include "ReplayHarness.h"

#include "engine/core/Time.h"

using engine::Rect;
using engine::Vector2;
using UniButton::Button;
using Controller = UniButton::TouchButtonController;

namespace {

// Scripted points up to 300 lie inside this zone and those at 700 outside it, on at least one
// axis.
const Rect ZONE(0, 0, 500, 500);

// The name doubles as the test name, so it has to be unique and made of letters, digits and
// underscores. A row without a check leaves that function empty.
struct Scenario {
    const char* name;
    std::function<void(ReplayHarness&)> setup;
    std::vector<ReplayStep> steps;
    std::function<void(ReplayHarness&)> check = nullptr;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Scenario. Without
// it a failing parameter is printed as raw bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// Switches off the emulation in both directions, so a scripted finger does not also arrive as a
// mouse button, nor the mouse as a finger. The flags belong to the global input system; the
// harness argument is not used.
void NoMouseEmulation(ReplayHarness&) {
    engine::InputSystem::Get().mouseIsTouch = false;
    engine::InputSystem::Get().touchIsMouse = false;
}

// The order inside an expected string is part of the check: a completed press gives click before
// up, a cancel gives up before cancel and no click. An empty expectation demands that nothing is
// raised, so quiet frames are tested too.
const Scenario SCENARIOS[] = {
    // ---- start, end and cancel with one finger
    {"TapInsideClicksOnTheLiftFrame",
     [](ReplayHarness& h) { h.AddController("A", &ZONE); },
     {{"td 0 100 100", "A.down"}, {"", "", 3}, {"tu 0 100 100", "A.click A.up"}, {"", ""}}},
    {"LiftOutsideTheZoneCancels",
     [](ReplayHarness& h) { h.AddController("A", &ZONE); },
     {{"td 0 100 100", "A.down"}, {"tm 0 700 100", ""}, {"tu 0 700 100", "A.up A.cancel"}}},
    {"TapStartingOutsideIsIgnored",
     [](ReplayHarness& h) { h.AddController("A", &ZONE); },
     {{"td 0 700 700", ""}, {"tm 0 100 100", ""}, {"tu 0 100 100", ""}}},
    {"NeverCancelClicksWherever",
     [](ReplayHarness& h) {
         // The same gesture as in LiftOutsideTheZoneCancels, but in this mode the position of the
         // lift no longer matters and it clicks.
         h.AddController("A", &ZONE).touchCancelationMode = Controller::ETouchCancelationMode::NeverCancel;
     },
     {{"td 0 100 100", "A.down"}, {"tm 0 700 100", ""}, {"tu 0 700 100", "A.click A.up"}}},
    {"CursorOutOfZoneCancelsAtOnceAndATapIsNeededAgain",
     [](ReplayHarness& h) {
         // The cancel comes on the frame of the move, not on the lift. Coming back does not press
         // again, because the default start mode wants a new tap.
         h.AddController("A", &ZONE).touchCancelationMode =
             Controller::ETouchCancelationMode::CancelWhenCursorOutOfZone;
     },
     {{"td 0 100 100", "A.down"}, {"tm 0 700 100", "A.up A.cancel"}, {"tm 0 100 100", ""}, {"tu 0 100 100", ""}}},
    {"CursorOutOfZoneWithDontNeedToTapTakesTheFingerBack",
     [](ReplayHarness& h) {
         Controller& a = h.AddController("A", &ZONE);
         a.touchCancelationMode = Controller::ETouchCancelationMode::CancelWhenCursorOutOfZone;
         // This is what lets the finger press again on re-entry without being lifted; the press
         // that follows is a full one and ends in a click.
         a.touchStartMode = Controller::ETouchStartMode::DontNeedToTap;
     },
     {{"td 0 100 100", "A.down"},
      {"tm 0 700 100", "A.up A.cancel"},
      {"tm 0 100 100", "A.down"},
      {"tu 0 100 100", "A.click A.up"}}},
    {"CancelledFingerEndsTheTouch",
     [](ReplayHarness& h) { h.AddController("A", &ZONE); },
     {{"td 0 100 100", "A.down"}, {"tc 0", "A.click A.up"}}},

    // ---- swipes
    {"SwipeBeginsAtExactlyFivePixelsAndFollowsTheDistanceFromTheStart",
     [](ReplayHarness& h) { h.AddController("A", &ZONE, true); },
     {{"td 0 100 100", "A.down"},
      {"tm 0 104.9 100", ""},
      {"tm 0 105 100", "A.swipe+R"},
      {"tm 0 101 100", "A.swipe-"},
      {"tm 0 100 94", "A.swipe+D"},
      {"tu 0 100 94", "A.click A.up A.swipe-"}}},
    {"EndOnSwipeReleasesOneUpdateAfterTheSwipe",
     [](ReplayHarness& h) { h.AddController("A", &ZONE, true).touchEndMode = Controller::ETouchEndMode::EndOnSwipe; },
     {{"td 0 100 100", "A.down"}, {"tm 0 100 110", "A.swipe+U"}, {"", "A.click A.up A.swipe-"}, {"tu 0 100 110", ""}}},
    {"EndOnSwipeLiftedBeforeTheSwipeCancels",
     [](ReplayHarness& h) { h.AddController("A", &ZONE, true).touchEndMode = Controller::ETouchEndMode::EndOnSwipe; },
     {{"td 0 100 100", "A.down"}, {"tm 0 98 100", ""}, {"tu 0 98 100", "A.up A.cancel"}}},
    {"EndOnSwipeOrOnReleaseJudgesALiftLikeASwipe",
     [](ReplayHarness& h) {
         // A lift without a swipe clicks, where plain EndOnSwipe cancels it. The second press
         // moves 10 pixels, beyond the 5 that start a swipe, and is released one frame later while
         // the finger is still down.
         h.AddController("A", &ZONE, true).touchEndMode = Controller::ETouchEndMode::EndOnSwipeOrOnRelease;
     },
     {{"td 0 100 100", "A.down"},
      {"tu 0 100 100", "A.click A.up"},
      {"td 0 100 100", "A.down"},
      {"tm 0 90 100", "A.swipe+L"},
      {"", "A.click A.up A.swipe-"}}},
    {"CancelWhenSwipedCancelsOneUpdateAfterTheSwipe",
     [](ReplayHarness& h) {
         // The frame of the move reports only the swipe. The empty step after it is needed to see
         // the cancel, which also ends the swipe.
         h.AddController("A", &ZONE, true).touchCancelationMode = Controller::ETouchCancelationMode::CancelWhenSwiped;
     },
     {{"td 0 100 100", "A.down"}, {"tm 0 110 100", "A.swipe+R"}, {"", "A.up A.cancel A.swipe-"}}},

    // ---- holds (frames of 1/64 s: 32 frames are 0.5 s)
    {"EndOnHoldReleasesWhileTheFingerIsDown",
     [](ReplayHarness& h) { h.AddController("A", &ZONE).touchEndMode = Controller::ETouchEndMode::EndOnHold; },
     {{"td 0 100 100", "A.down"}, {"", "", 31}, {"", "A.hold A.click A.up"}, {"tu 0 100 100", ""}}},
    {"EndOnHoldNeverCompletesAtTimeScaleZero",
     [](ReplayHarness& h) {
         h.AddController("A", &ZONE).touchEndMode = Controller::ETouchEndMode::EndOnHold;
         // Holds run on scaled time. At normal speed 32 frames would complete one; here 100 frames
         // add nothing, and a lift before the hold is complete cancels in this end mode.
         engine::Time::SetTimeScale(0.0f);
     },
     {{"td 0 100 100", "A.down"}, {"", "", 100}, {"tu 0 100 100", "A.up A.cancel"}}},
    {"ButtonCancelledByItsHoldDoesNotClickOnTheLift",
     [](ReplayHarness& h) {
         h.AddController("A", &ZONE);
         // The cancel comes from the button's own setting, not from the controller. The button is
         // looked up by name, so AddController must have run first. Later the finger lifts inside
         // the zone, and the row shows that this raises no click.
         h.buttons["A"]->cancel.onHold = true;
     },
     {{"td 0 100 100", "A.down"}, {"", "", 31}, {"", "A.up A.cancel A.hold"}, {"tu 0 100 100", ""}}},

    // ---- click counting (0.1 s is 6.4 frames)
    {"DoubleTapStartsOnTheSecondTap",
     [](ReplayHarness& h) { h.AddController("A", &ZONE).clickCountRules.numberOfClickNeeded = 2; },
     {{"td 0 100 100", ""}, {"tu 0 100 100", ""}, {"td 0 100 100", "A.down"}, {"tu 0 100 100", "A.click A.up"}}},
    {"SecondTapAfterTheRemanenceCountsAsAFirst",
     [](ReplayHarness& h) { h.AddController("A", &ZONE).clickCountRules.numberOfClickNeeded = 2; },
     {{"td 0 100 100", ""},
      {"tu 0 100 100", ""},
      {"", "", 8},
      {"td 0 100 100", ""},
      {"tu 0 100 100", ""},
      {"td 0 100 100", "A.down"}}},
    {"DontNeedToTapCountsAHeldFingerAgainInTheNextFrame",
     [](ReplayHarness& h) {
         // No lift is needed between the counts here: one finger kept down reaches two by itself,
         // and the button goes down on the second empty frame.
         Controller& a = h.AddController("A", &ZONE);
         a.clickCountRules.numberOfClickNeeded = 2;
         a.touchStartMode = Controller::ETouchStartMode::DontNeedToTap;
         NoMouseEmulation(h);
     },
     {{"td 0 100 100", ""}, {"", ""}, {"", "A.down"}}},

    // ---- transfer
    {"LiftingTheFirstOfTwoFingersHandsTheGestureOver",
     [](ReplayHarness& h) { h.AddController("A", &ZONE); },
     {{"td 0 100 100", "A.down"},
      {"td 1 200 200", ""},
      {"tu 0 100 100", ""},
      {"tm 1 300 300", ""},
      {"tu 1 300 300", "A.click A.up"}},
     [](ReplayHarness& h) {
         // The controller keeps its last touch after the release, so it can still be read here.
         // The start is where the second finger was when it took over, not the (100, 100) of the
         // first, so movement is measured from there.
         auto* a = h.buttons["A"]->GetComponent<Controller>();
         EXPECT_EQ(a->CurrentTouchIndex(), 1);
         EXPECT_TRUE(a->StartTouchPosition() == Vector2(200, 200));
         EXPECT_TRUE(a->CurrentTouchPosition() == Vector2(300, 300));
     }},
    {"DontTransfertTouchReleasesOnTheFirstLift",
     [](ReplayHarness& h) {
         // The first lift ends the press although the second finger is still down in the zone, and
         // that finger's own lift then raises nothing.
         h.AddController("A", &ZONE).touchTransfertMode = Controller::ETouchTransfertMode::DontTransfertTouch;
     },
     {{"td 0 100 100", "A.down"}, {"td 1 200 200", ""}, {"tu 0 100 100", "A.click A.up"}, {"tu 1 200 200", ""}}},
    {"NoTransferToAFingerOutsideTheZone",
     [](ReplayHarness& h) { h.AddController("A", &ZONE); },
     {{"td 0 100 100", "A.down"}, {"td 1 700 700", ""}, {"tu 0 100 100", "A.click A.up"}}},
    {"FailedTransferIsJudgedWhereTheEndingFingerWas",
     [](ReplayHarness& h) { h.AddController("A", &ZONE).clickCountRules.numberOfClickNeeded = 2; },
     {{"td 0 100 100", ""},
      {"tu 0 100 100", ""},
      {"td 0 100 100", "A.down"},
      {"td 1 200 200", ""},
      {"", "", 8},
      {"tm 0 700 100", ""},
      {"tu 0 700 100", "A.up A.cancel"}},
     [](ReplayHarness& h) {
         // The second finger is inside the zone, but the wait of 8 frames is 0.125 s, longer than
         // the 0.1 s for which clicks are counted, so it does not take over. The lift is judged by
         // finger 0 at (700, 100) and cancels; judged at (200, 200) it would have clicked.
         auto* a = h.buttons["A"]->GetComponent<Controller>();
         EXPECT_EQ(a->CurrentTouchIndex(), 0);
         EXPECT_TRUE(a->CurrentTouchPosition() == Vector2(700, 100));
     }},
    {"TransferLeavesAToggleOn",
     [](ReplayHarness& h) {
         h.AddController("A", &ZONE);
         // The first tap switches the toggle on. If the hand-over counted as a new press it would
         // switch off in the third step; instead it stays on until the tap at the end, which
         // raises up.
         h.buttons["A"]->buttonType = Button::EButtonType::ToggleButton;
     },
     {{"td 0 100 100", "A.down"},
      {"td 1 200 200", ""},
      {"tu 0 100 100", ""},
      {"tu 1 200 200", ""},
      {"td 0 100 100", "A.up"},
      {"tu 0 100 100", ""}},
     [](ReplayHarness& h) { EXPECT_FALSE(h.buttons["A"]->Pressed()); }},

    // ---- finger usage and priority (scheduler and usage table)
    {"ExclusiveFingerGoesToTheFirstUpdatedAndToTheOtherAfterItsRelease",
     [](ReplayHarness& h) {
         // B is created first but A has the higher order, so A is updated first and takes the
         // finger. Its hold of 0.25 s is 16 frames, 15 quiet ones and the one that clicks. B is
         // updated later in that same frame and gets the freed finger at once; it needs
         // DontNeedToTap because the finger has long been down.
         h.AddScheduler();
         h.AddUsageManager();
         Controller& b = h.AddController("B", &ZONE);
         b.SetTouchSortingOrder(2);
         b.touchStartMode = Controller::ETouchStartMode::DontNeedToTap;
         Controller& a = h.AddController("A", &ZONE);
         a.SetTouchSortingOrder(5);
         a.touchEndMode = Controller::ETouchEndMode::EndOnHold;
         a.hold.minimumHoldDuration = 0.25f;
     },
     {{"td 0 100 100", "A.down"}, {"", "", 15}, {"", "A.click A.up B.down"}, {"tu 0 100 100", "B.click B.up"}}},
    {"HigherSortingOrderWins",
     [](ReplayHarness& h) {
         h.AddScheduler();
         h.AddUsageManager();
         // The lower order is given to the controller created first, so creation order cannot
         // explain why B wins.
         h.AddController("A", &ZONE).SetTouchSortingOrder(2);
         h.AddController("B", &ZONE).SetTouchSortingOrder(5);
     },
     {{"td 0 100 100", "B.down"}, {"tu 0 100 100", "B.click B.up"}}},
    {"FingerZeroAndMouseZeroExcludeEachOther",
     [](ReplayHarness& h) {
         NoMouseEmulation(h);
         h.AddScheduler();
         h.AddUsageManager();
         Controller& a = h.AddController("A", &ZONE);
         a.SetTouchSortingOrder(5);
         // A then listens to fingers only, while B keeps its mouse buttons. As long as A holds
         // finger 0, a press of mouse button 0 does not reach B; after the release the same press
         // does. Emulation is off so that the two stay separate inputs.
         a.clickFilter.mouseButtons.clear();
         h.AddController("B", &ZONE).SetTouchSortingOrder(2);
     },
     {{"td 0 100 100", "A.down"},
      {"md 0 200 200", ""},
      {"mu 0 200 200", ""},
      {"tu 0 100 100", "A.click A.up"},
      {"md 0 200 200", "B.down"},
      {"mu 0 200 200", "B.click B.up"}}},
    {"SharedFingerPressesEveryUserInPriorityOrder",
     [](ReplayHarness& h) {
         h.AddScheduler();
         h.AddUsageManager();
         // Neither controller claims the finger for itself, so both press; the sorting order only
         // decides whose events come first.
         for (auto [name, order] : {std::pair{"A", 5}, std::pair{"B", 2}}) {
             Controller& c = h.AddController(name, &ZONE);
             c.SetTouchSortingOrder(order);
             c.touchUsageMode = Controller::ETouchUsageMode::DontUseTouchExclusively;
         }
     },
     {{"td 0 100 100", "A.down B.down"}, {"tu 0 100 100", "A.click A.up B.click B.up"}}},
    {"CancelOtherTouchOnReleaseCancelsTheUsersWithAGreaterOrder",
     [](ReplayHarness& h) {
         // The orders are 0 for B, 1 for A and 3 for C, so A has one user on each side of it.
         h.AddScheduler();
         h.AddUsageManager();
         for (auto [name, order] : {std::pair{"B", 0}, std::pair{"A", 1}, std::pair{"C", 3}}) {
             Controller& c = h.AddController(name, &ZONE);
             c.SetTouchSortingOrder(order);
             c.touchUsageMode = Controller::ETouchUsageMode::DontUseTouchExclusively;
         }
         // Has to follow the loop, which would otherwise overwrite the usage mode. Ending on a
         // swipe lets A release while the finger is still down: C, with the greater order, is
         // cancelled just before A clicks, and B, with the smaller one, stays pressed until the
         // lift. The swipe itself is not in the expected events because swipes are not logged
         // here.
         Controller& a = *h.buttons["A"]->GetComponent<Controller>();
         a.touchUsageMode = Controller::ETouchUsageMode::CancelOtherTouchOnRelease;
         a.touchEndMode = Controller::ETouchEndMode::EndOnSwipe;
     },
     {{"td 0 100 100", "C.down A.down B.down"},
      {"tm 0 110 100", ""},
      {"", "C.up C.cancel A.click A.up"},
      {"tu 0 110 100", "B.click B.up"}}},
    {"WithoutAUsageTableNothingIsExclusive",
     [](ReplayHarness& h) {
         // The scheduler still sorts the updates, so A comes before B, but with no usage table the
         // finger is not reserved and both press.
         h.AddScheduler();
         h.AddController("A", &ZONE).SetTouchSortingOrder(5);
         h.AddController("B", &ZONE).SetTouchSortingOrder(2);
     },
     {{"td 0 100 100", "A.down B.down"}, {"tu 0 100 100", "A.click A.up B.click B.up"}}},

    // ---- mouse
    {"MouseButtonsComeFromTheFilter",
     [](ReplayHarness& h) {
         NoMouseEmulation(h);
         // Replaces the whole filter, so button 0 is ignored and button 1 presses. Releasing the
         // mouse outside the zone cancels like a finger would.
         h.AddController("A", &ZONE).clickFilter.mouseButtons = {1};
     },
     {{"md 0 100 100", ""},
      {"mu 0 100 100", ""},
      {"md 1 100 100", "A.down"},
      {"mm 700 700", ""},
      {"mu 1 700 700", "A.up A.cancel"}}},
    {"WithMultiTouchOffOnlyTheMouseIsRead",
     [](ReplayHarness& h) {
         // With emulation off the finger cannot come through as a mouse button, so the silence of
         // the first two steps is due to the multi-touch flag alone.
         NoMouseEmulation(h);
         engine::InputSystem::Get().multiTouchEnabled = false;
         h.AddController("A", &ZONE);
     },
     {{"td 0 100 100", ""}, {"tu 0 100 100", ""}, {"md 0 100 100", "A.down"}, {"mu 0 100 100", "A.click A.up"}}},
};

// The harness already brings a test fixture as its base, so only the parameter interface is added;
// TestWithParam would add a second one.
class TouchButtonControllerReplayTest : public ReplayHarness, public ::testing::WithParamInterface<Scenario> {};

TEST_P(TouchButtonControllerReplayTest, ButtonEventsFrameByFrame) {
    const Scenario& scenario = GetParam();
    {
        // The block closes this scope once setup has created and configured the controllers,
        // before the first frame runs.
        engine::BuildScope scope;
        scenario.setup(*this);
    }
    Replay(scenario.steps);
    // Runs after the last step, so it sees the final state. Calling an empty std::function would
    // throw, hence the test.
    if (scenario.check)
        scenario.check(*this);
}

// Each row becomes a test of its own that can be filtered by name. GoogleTest rejects duplicate
// names and names with other characters than letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenarios, TouchButtonControllerReplayTest, ::testing::ValuesIn(SCENARIOS),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

} // namespace
