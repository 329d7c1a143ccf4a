/*
 * Replays touches against a handle and a mover, checking when a drag starts and stops and where
 * the dragged object ends up on screen. Each replay step pairs touch commands with the events
 * expected from them; the handle's start and stop are recorded as drag+ and drag- among the
 * button's own events.
 */
#include "ReplayHarness.h"

#include "framework/input/DraggingHandle.h"
#include "framework/input/DraggingMover.h"

using namespace UniButton;

namespace {

class DraggingTest : public ReplayHarness {
public:
    DraggingTest() {
        TouchButtonController& controller = AddController("A");
        handle = controller.gameObject()->AddComponent<DraggingHandle>();
        handle->button = buttons["A"];
        handle->touchButtonController = &controller;
        subscriptions.push_back(handle->onStartDragging.Subscribe([this](DraggingHandle*) { Record("drag+"); }));
        subscriptions.push_back(handle->onStopDragging.Subscribe([this](DraggingHandle*) { Record("drag-"); }));
        object = engine::GameObject::Create("Dragged")->transform();
        object->SetPosition({0, 0, 3});
        mover = object->gameObject()->AddComponent<DraggingMover>();
        mover->draggingHandle = handle;
        mover->transformToDrag = object;
        Frame();
    }
    // Converts to screen coordinates so that the object can be compared with finger positions.
    engine::Vector3 ObjectOnScreen() const { return camera->WorldToScreenPoint(object->position()); }

    DraggingHandle* handle;
    DraggingMover* mover;
    engine::Transform* object;
};

TEST_F(DraggingTest, DragRunsFromTheFirstSwipeUntilUpAndKeepsTheFingerOffset) {
    EXPECT_EQ(mover->DraggingMovementCamera(), camera);
    // The finger lands 20 px right of the object's screen point (540, 960).
    Replay({{"td 0 560 960", "A.down"}, {"tm 0 600 1000", "drag+"}, {"tm 0 562 962", ""}});
    EXPECT_TRUE(handle->IsDragging());
    EXPECT_NEAR(ObjectOnScreen().x, 542.0f, 0.01f);
    EXPECT_NEAR(ObjectOnScreen().y, 962.0f, 0.01f);
    EXPECT_NEAR(object->position().z, 3.0f, 1e-4f);
    // The distance is measured straight from the landing point, not along the path: (560, 960) to
    // (562, 962) gives the root of 4 + 4, although the finger went by way of (600, 1000).
    EXPECT_NEAR(handle->DraggingDistance(), std::sqrt(8.0f), 1e-4f);
    Replay({{"tu 0 562 962", "A.click A.up drag-"}, {"td 1 100 100; tm 1 140 100", "A.down"}});
    // The second finger pressed and moved within one step, which gave a down but no drag, so the
    // object has not moved.
    EXPECT_NEAR(ObjectOnScreen().x, 542.0f, 0.01f);
}

TEST_F(DraggingTest, ForcedStartsBeginTheDragAtOnce) {
    Replay({{"td 0 560 960", "A.down"}});
    log.clear();
    handle->ForceDraggingStart();
    EXPECT_EQ(Joined(), "drag+");
    EXPECT_EQ(buttons["A"]->GetComponent<TouchButtonController>()->swipe.minDistance, 5.0f);
    Replay({{"tu 0 560 960", "A.click A.up drag-"}});

    Replay({{"td 0 300 300", "A.down"}, {"tu 0 300 300", "A.click A.up"}, {"td 0 300 300", "A.down"}});
    log.clear();
    // The finger is already down, so the running press is cancelled first and a new one starts,
    // with the drag beginning at once.
    handle->GiveToTouch(0);
    EXPECT_EQ(Joined(), "A.up A.cancel A.down drag+");
}

} // namespace
