/*
 * Feeds scripted touches frame by frame to touch controllers and compares the events logged in
 * each frame with the expected text. It covers which start modes take a finger that is already
 * down, what disabling the button or the controller cancels, and a controller with no button. One
 * log serves all controllers of a test, so the expected strings also fix the order in which they
 * report.
 */
#include "ReplayHarness.h"

using Controller = UniButton::TouchButtonController;

namespace {

const engine::Rect ZONE(0, 0, 500, 500);

class TouchButtonControllerTest : public ReplayHarness {
public:
    TouchButtonControllerTest() {
        engine::InputSystem::Get().touchIsMouse = false;
        engine::InputSystem::Get().mouseIsTouch = false;
    }
    Controller& Make(const std::string& name, Controller::ETouchStartMode mode) {
        // The scope stays open until the return, so the start mode is set inside it.
        // MustTapButDontNeedToOnEnable acts before any further frame runs and must find its mode
        // in place.
        engine::BuildScope scope;
        Controller& controller = AddController(name, &ZONE);
        controller.touchStartMode = mode;
        return controller;
    }
};

TEST_F(TouchButtonControllerTest, StartModesThatTakeAFingerAlreadyDown) {
    // The finger lands before a controller exists, and the empty second step ages it by a frame,
    // so it is no longer a new tap.
    Replay({{"td 0 100 100", ""}, {"", ""}});
    Make("Tap", Controller::ETouchStartMode::MustTap);
    Make("OnStart", Controller::ETouchStartMode::MustTapButDontNeedToOnStart);
    Controller& onEnable = Make("OnEnable", Controller::ETouchStartMode::MustTapButDontNeedToOnEnable);
    EXPECT_EQ(Joined(), "OnEnable.down");
    Replay({{"", "OnStart.down"}, {"tu 0 100 100", "OnStart.click OnStart.up OnEnable.click OnEnable.up"}});

    // Enabled again while a finger is down: taken at once; a tap is needed otherwise.
    Replay({{"td 0 100 100", "Tap.down OnStart.down OnEnable.down"},
            {"tu 0 100 100", "Tap.click Tap.up OnStart.click OnStart.up OnEnable.click OnEnable.up"}});
    onEnable.SetEnabled(false);
    Replay({{"td 0 100 100", "Tap.down OnStart.down"}, {"", ""}});
    log.clear();
    onEnable.SetEnabled(true);
    EXPECT_EQ(Joined(), "OnEnable.down");
}

TEST_F(TouchButtonControllerTest, DisablingTheButtonCancelsAndReenablingNeedsANewTap) {
    Controller& a = Make("A", Controller::ETouchStartMode::MustTap);
    Replay({{"td 0 100 100", "A.down"}});
    buttons["A"]->SetEnabled(false);
    // Disabling the button is noticed in the next frame, while disabling the controller below
    // reports before any frame runs.
    Replay({{"", "A.up A.cancel"}, {"", ""}});
    buttons["A"]->SetEnabled(true);
    Replay({{"", ""}, {"tu 0 100 100", ""}, {"td 0 100 100", "A.down"}});
    EXPECT_TRUE(a.IsTouched());
    // Disabling the controller itself cancels at once.
    log.clear();
    a.SetEnabled(false);
    EXPECT_EQ(Joined(), "A.up A.cancel");
    EXPECT_FALSE(a.IsTouched());
}

TEST_F(TouchButtonControllerTest, WithoutAButtonTouchesAndSwipesStillWork) {
    engine::GameObject* object = engine::GameObject::Create("Bare");
    auto* controller = object->AddComponent<Controller>();
    int swipes = 0, updates = 0;
    auto swipeToken = controller->onSwipe.Subscribe([&](bool on) { swipes += on; });
    auto updateToken = controller->afterUpdate.Subscribe([&] { ++updates; });
    Replay({{"td 0 10 10", ""}, {"tm 0 30 10", ""}});
    EXPECT_TRUE(controller->IsTouched());
    EXPECT_TRUE(controller->IsSwiping());
    EXPECT_EQ(swipes, 1);
    // One update for each of the two replayed frames.
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(controller->TouchMovementFromStart() == engine::Vector3(20, 0, 0));
}

} // namespace
