/*
 * Runs frames over controllers and reads the log to check their update order with and without a
 * scheduler, and calls the static layer and touch usage tables directly. Add makes a controller
 * log its name after every update; Pass clears the log, runs one frame and returns the names in
 * order. Scheduler, usage manager and layer table exist once each. Tests add the first two before
 * their controllers, while the layer table creates itself on first use.
 */
#include "ReplayHarness.h"

#include "framework/input/TouchLayer.h"
#include "framework/input/TouchUtility.h"

#include "engine/core/Log.h"

using UniButton::TouchLayer;
using UniButton::TouchUsageManager;
using Controller = UniButton::TouchButtonController;

namespace {

class SchedulerTest : public ReplayHarness {
public:
    // Logs each controller's update.
    Controller& Add(const std::string& name, int order) {
        Controller& controller = AddController(name);
        controller.SetTouchSortingOrder(order);
        // The token goes into the fixture so that the subscription outlives this call, and the
        // name is captured as a copy because the caller's string may be gone when the event fires.
        subscriptions.push_back(controller.afterUpdate.Subscribe([this, name] { Record(name); }));
        return controller;
    }
    std::string Pass() {
        log.clear();
        Frame();
        return Joined();
    }
};

TEST_F(SchedulerTest, UpdatesInLayerThenOrderPriorityAndResortsWhenAnOrderChanges) {
    AddScheduler();
    Controller& low = Add("Low", 2);
    Controller& high = Add("High", 5);
    EXPECT_EQ(Pass(), "High Low");
    low.SetTouchSortingOrder(9);
    EXPECT_EQ(Pass(), "Low High");

    TouchLayer::AddLayerOnTop("Back");
    TouchLayer::AddLayerOnTop("Front");
    high.SetTouchSortingLayerName("Front");
    Controller& back = Add("Back", 100);
    Frame(); // its first frame registers it
    back.SetTouchSortingLayerName("Back");
    EXPECT_EQ(high.TouchSortingLayerID(), 1);
    // The layer is compared before the order: High has order 5 in layer 1 and still runs before
    // Back with order 100 in layer 0.
    EXPECT_EQ(Pass(), "High Back Low");
    // Only ids 0 and 1 exist here, so id 5 has no name and the lookup gives an empty string.
    back.SetTouchSortingLayerID(5);
    EXPECT_EQ(back.TouchSortingLayerName(), "");
}

TEST_F(SchedulerTest, InactiveObjectsAreSkippedAndDisabledControllersStillUpdated) {
    AddScheduler();
    Controller& a = Add("A", 1);
    Add("B", 0);
    EXPECT_EQ(Pass(), "A B");
    a.gameObject()->SetActive(false);
    EXPECT_EQ(Pass(), "B");
    a.gameObject()->SetActive(true);
    EXPECT_EQ(Pass(), "A B");
    // The pass does not read the controller's own switch.
    a.SetEnabled(false);
    EXPECT_EQ(Pass(), "A B");
    Queue("td 0 100 100");
    log.clear();
    Frame();
    // A is still disabled and yet takes the finger. Each controller finishes its whole update
    // before the next begins, so A's down and A's own entry both come before B's down.
    EXPECT_EQ(Joined(), "A.down A B.down B");
}

TEST_F(SchedulerTest, WithoutASchedulerEachEnabledControllerUpdatesItself) {
    Controller& a = Add("A", 0);
    Add("B", 9);
    EXPECT_EQ(Pass(), "A B"); // creation order, not priority
    a.SetEnabled(false);
    EXPECT_EQ(Pass(), "B");
}

TEST_F(SchedulerTest, ADuplicateManagerLogsAndRemovesItsOwnObject) {
    engine::LogCapture log;
    AddScheduler();
    AddUsageManager();
    // Looking up an unknown name is enough to create the layer table, so the one added by hand
    // below is the duplicate.
    TouchLayer::TouchLayerNameToID("x");
    AddScheduler();
    AddUsageManager();
    engine::GameObject::Create("TouchLayer")->AddComponent<TouchLayer>();
    Frame();
    int warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.text == "A singleton can only be instantiated once!";
    EXPECT_EQ(warnings, 3);
    EXPECT_EQ(engine::FindObjectsOfType<UniButton::TouchControllerScheduler>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<TouchUsageManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<TouchLayer>().size(), 1u);
    // The first stays registered.
    Add("A", 1);
    Add("B", 2);
    // A was created first, so "B A" can only come from sorting by order, which shows that the
    // first scheduler still drives the updates.
    EXPECT_EQ(Pass(), "B A");
}

TEST_F(SchedulerTest, LayerTableIsMadeOnDemandAndKeepsIdsEqualToPositions) {
    EXPECT_EQ(engine::GameObject::Find("TouchLayer"), nullptr);
    // A failed lookup returns -1 but still creates the table's object, which is why its absence is
    // checked first.
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("A"), -1);
    EXPECT_NE(engine::GameObject::Find("TouchLayer"), nullptr);
    for (const char* name : {"A", "B", "C"})
        TouchLayer::AddLayerOnTop(name);
    // Ids are positions, so removing B moves C from 2 to 1 and leaves 2 without a name. An id kept
    // from before a removal may mean another layer afterwards.
    TouchLayer::RemoveLayer("B");
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("A"), 0);
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("C"), 1);
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(2), "");
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(-1), "");

    TouchLayer::AddLayerOnTop("B");
    TouchLayer::AddLayerOnTop("C");
    // Adding a name that exists moves it to the top: the table goes from A, C to A, C, B, then A,
    // B, C, then B, C, A.
    TouchLayer::AddLayerOnTop("A"); // A, B, C with A moved to the top
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(0), "B");
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(1), "C");
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("A"), 2);
}

TEST_F(SchedulerTest, UsageTableSharedAndExclusiveUsers) {
    AddUsageManager();
    Controller& exclusive = AddController("E");
    Controller& shared = AddController("S");
    TouchUsageManager::StartUseTouch(3, &exclusive, true);
    TouchUsageManager::StartUseTouch(3, &shared, false);
    EXPECT_TRUE(TouchUsageManager::IsTouchUsedExclusively(3));
    EXPECT_FALSE(TouchUsageManager::IsTouchUsedExclusively(0));
    // The exclusive mark belongs to the user that set it, so the shared user's leaving does not
    // lift it.
    TouchUsageManager::StopUseTouch(3, &shared);
    EXPECT_TRUE(TouchUsageManager::IsTouchUsedExclusively(3));
    TouchUsageManager::StopUseTouch(3, &exclusive);
    EXPECT_FALSE(TouchUsageManager::IsTouchUsedExclusively(3));
}

TEST_F(SchedulerTest, CancellingOtherUsersWithALesserPriorityCancelsTheGreaterOrders) {
    AddUsageManager();
    Controller& caller = AddController("Caller");
    Controller& zero = AddController("Zero");
    Controller& three = AddController("Three");
    caller.SetTouchSortingOrder(1);
    three.SetTouchSortingOrder(3);
    for (Controller* c : {&caller, &zero, &three}) {
        // The buttons are pressed first so that a cancelled user shows up in the log as up and
        // cancel.
        c->controlledButton->Press();
        TouchUsageManager::StartUseTouch(4, c, false);
    }
    log.clear();
    // With true, only users with a greater order than the caller's 1 are cancelled, so Three with
    // 3 goes and Zero stays. With false the order does not matter and Zero goes too; the caller is
    // spared both times.
    TouchUsageManager::CancelOtherUsedTouches(4, &caller, true);
    EXPECT_EQ(Joined(), "Three.up Three.cancel");
    TouchUsageManager::CancelOtherUsedTouches(4, &caller, false);
    EXPECT_EQ(Joined(), "Three.up Three.cancel Zero.up Zero.cancel");
}

TEST_F(SchedulerTest, TouchLookupByFingerId) {
    engine::Touch touch;
    // The value 7 is preset to show that a failed lookup still overwrites the touch it was given.
    touch.fingerId = 7;
    EXPECT_FALSE(UniButton::TouchUtility::TryGetTouchByFingerId(0, touch));
    EXPECT_EQ(touch.fingerId, 0);
    Queue("td 0 10 20");
    Frame();
    ASSERT_TRUE(UniButton::TouchUtility::TryGetTouchByFingerId(0, touch));
    EXPECT_TRUE(touch.position == engine::Vector2(10, 20));
    UniButton::TouchUtility::deactivateMultiTouch = true;
    EXPECT_FALSE(UniButton::TouchUtility::MultiTouchEnabled());
    // The switch is static and would carry over into later tests if it were left on.
    UniButton::TouchUtility::deactivateMultiTouch = false;
}

TEST_F(SchedulerTest, ForcedStartTakesALiveFingerAtOnceAndADeadIndexLeavesItIdle) {
    const engine::Rect zone(0, 0, 500, 500);
    Controller& a = AddController("A", &zone, true);
    EXPECT_TRUE(a.StartTouchPosition() == engine::Vector2(0, 0));
    EXPECT_EQ(a.CurrentTouchIndex(), -1);

    // The point lies outside the 500 by 500 zone, so the controller ignores the finger until the
    // forced start, which does not ask the zone.
    Replay({{"td 0 700 700", ""}});
    log.clear();
    a.ForceStartTouch(0, true);
    EXPECT_EQ(Joined(), "A.down A.swipe+R");
    Replay({{"tm 0 720 700", ""}, {"tu 0 720 700", "A.up A.cancel A.swipe-"}});
    // The last touch's values stay.
    EXPECT_TRUE(a.StartTouchPosition() == engine::Vector2(700, 700));
    EXPECT_TRUE(a.CurrentTouchPosition() == engine::Vector2(720, 700));
    EXPECT_FLOAT_EQ(a.TouchDistanceFromStart(), 20.0f);

    log.clear();
    // No finger has index 5: nothing is logged, and the controller stays free to take the next
    // ordinary tap.
    a.ForceStartTouch(5, false);
    EXPECT_EQ(Joined(), "");
    Replay({{"td 0 100 100", "A.down"}, {"tu 0 100 100", "A.click A.up"}});
}

} // namespace
