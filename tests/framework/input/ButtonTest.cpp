/*
 * Checks which events a Button raises, and in what order, when it is pressed, released, cancelled,
 * toggled, held or repeated, and how a hub drives one button from several inputs. Listeners append
 * a word per event to one string; a test acts and then calls Take, which returns and empties that
 * string, so an expectation covers just what happened since the last Take. Time advances only
 * through fixed engine steps, which lets delays be counted in steps. The hub tests reuse this
 * record and filter it down to the output button.
 */
#include "InputFrameworkScene.h"

#include "framework/input/Button.h"
#include "framework/input/ButtonHubController.h"

using UniButton::Button;
using UniButton::ButtonHubController;

namespace {

class ButtonTest : public InputFrameworkScene {
public:
    Button& MakeButton(const std::string& name) {
        Button* button = engine::GameObject::Create(name)->AddComponent<Button>();
        Listen(name, *button);
        return *button;
    }
    // The tokens are stored in the fixture, so the subscriptions are held for the whole test. The
    // lambdas copy the name but reach the record through this.
    void Listen(const std::string& name, Button& button) {
        tokens.push_back(button.onDown.Subscribe([this, name] { Record(name + ".down"); }));
        tokens.push_back(button.onUp.Subscribe([this, name] { Record(name + ".up"); }));
        tokens.push_back(button.onClick.Subscribe([this, name] { Record(name + ".click"); }));
        tokens.push_back(button.onHold.Subscribe([this, name] { Record(name + ".hold"); }));
        tokens.push_back(button.onToggle.Subscribe([this, name](bool on) { Record(name + (on ? ".on" : ".off")); }));
        tokens.push_back(button.onStateChange.Subscribe(
            [this, name](Button*, bool canceled) { Record(name + (canceled ? ".state1" : ".state0")); }));
    }
    void Record(const std::string& event) { events += (events.empty() ? "" : " ") + event; }
    std::string Take() { return std::exchange(events, ""); }

    std::string events;
    std::vector<engine::Subscription> tokens;
};

TEST_F(ButtonTest, ClickButtonPressReleaseAndCancelInOrder) {
    Button& b = MakeButton("B");
    b.Press();
    b.Press();
    EXPECT_EQ(Take(), "B.down B.state0");
    b.Release();
    EXPECT_EQ(Take(), "B.click B.up B.state0");
    b.Release();
    b.Cancel();
    EXPECT_EQ(Take(), "");
    b.Press();
    // A cancel raises up without a click, and its state change carries the canceled flag, recorded
    // as .state1.
    b.Cancel();
    EXPECT_EQ(Take(), "B.down B.state0 B.up B.state1");
}

TEST_F(ButtonTest, ToggleButtonSecondPressReleasesWithoutAClick) {
    Button& b = MakeButton("T");
    b.buttonType = Button::EButtonType::ToggleButton;
    b.Press();
    b.Release(); // ignored by a toggle
    EXPECT_EQ(Take(), "T.down T.on T.state0");
    b.Press();
    EXPECT_EQ(Take(), "T.up T.off T.state0");
    EXPECT_FALSE(b.Pressed());
}

TEST_F(ButtonTest, ToggleCallsAreUnconditional) {
    Button& b = MakeButton("B");
    b.Toggle(true);
    // Unlike Press, Toggle does not look at the current state, so the down is raised again.
    b.Toggle(true);
    EXPECT_EQ(Take(), "B.down B.state0 B.down B.state0");
    b.Toggle(false);
    EXPECT_EQ(Take(), "B.click B.up B.state0");
    // Already up: the release step runs all the same.
    b.Toggle(false);
    EXPECT_EQ(Take(), "B.click B.up B.state0");
    b.Toggle();
    EXPECT_TRUE(b.Pressed());
}

TEST_F(ButtonTest, CancelOnHoldCancelsThenHoldsAndTheLiftNoLongerClicks) {
    Button& b = MakeButton("B");
    b.cancel.onHold = true;
    b.Press();
    Take();
    // 31 frames of 1/64 s make 0.484 s, just short of the hold; the next frame reaches 0.5 s.
    Frames(31);
    EXPECT_EQ(Take(), "");
    Frame();
    EXPECT_EQ(Take(), "B.up B.state1 B.hold");
    b.Release();
    EXPECT_EQ(Take(), "");
}

TEST_F(ButtonTest, HoldWithoutCancelKeepsThePressAndCountsPressedTime) {
    Button& b = MakeButton("B");
    b.Press();
    Take();
    Frames(32);
    EXPECT_EQ(Take(), "B.hold");
    EXPECT_TRUE(b.hold.IsHeld());
    EXPECT_FLOAT_EQ(b.PressedTime(), 0.5f);
    // Forty more frames raise nothing: a hold is reported once per press.
    Frames(40);
    EXPECT_EQ(Take(), "");
    b.Release();
    EXPECT_FALSE(b.hold.IsHeld());
}

TEST_F(ButtonTest, AutoRepeatFirstAtTheThirteenthStepThenEveryThird) {
    Button& b = MakeButton("B");
    b.repeat.repeatButton = true;
    // A hold delay far longer than the test keeps hold events out of the record.
    b.hold.holdDelay = 100.0f;
    b.Press();
    Take();
    std::vector<int> clicks;
    for (int step = 1; step <= 22; ++step) {
        engine.Step(0.02f);
        const std::string events = Take();
        if (!events.empty()) {
            EXPECT_EQ(events, "B.click B.up B.state0 B.down B.state0");
            clicks.push_back(step);
        }
    }
    // Twelve steps make 0.24 s and thirteen 0.26 s, so the first repeat falls due between them.
    // After it, two steps (0.04 s) are too few and three (0.06 s) are enough.
    EXPECT_EQ(clicks, (std::vector<int>{13, 16, 19, 22}));
    // A long frame does not catch up.
    engine.Step(0.3f);
    EXPECT_EQ(Take(), "B.click B.up B.state0 B.down B.state0");
}

TEST_F(ButtonTest, APressRightAfterARepeatStartsWithTheRepeatPeriod) {
    Button& b = MakeButton("B");
    b.repeat.repeatButton = true;
    b.hold.holdDelay = 100.0f;
    b.Press();
    for (int step = 0; step < 13; ++step)
        engine.Step(0.02f);
    b.Release(); // the last update fired a repeat: the flag stays set
    b.Press();
    Take();
    for (int step = 1; step <= 3; ++step) {
        engine.Step(0.02f);
        // Steps 1 and 2 must stay empty and step 3 must repeat, where a first repeat would
        // otherwise take thirteen steps.
        EXPECT_EQ(Take().empty(), step < 3) << step;
    }
}

TEST_F(ButtonTest, RepeatDoesNotClickAPressTheHoldHasJustCancelled) {
    Button& b = MakeButton("B");
    b.repeat.repeatButton = true;
    b.hold.holdDelay = 0.25f;
    b.cancel.onHold = true;
    b.Press();
    Take();
    Frames(16); // both timers reach 0.25 s in the same step
    // The hold's cancel leaves the button up, so the repeat due in the same step has no press to
    // click.
    EXPECT_EQ(Take(), "B.up B.state1 B.hold");
    EXPECT_FALSE(b.Pressed());
    Frames(10);
    b.Release();
    EXPECT_EQ(Take(), "");
}

TEST_F(ButtonTest, EnableRaisesAndDisableCancelsWhenAsked) {
    Button& b = MakeButton("B");
    int enables = 0;
    auto token = b.onEnable.Subscribe([&] { ++enables; });
    b.Press();
    b.SetEnabled(false);
    EXPECT_TRUE(b.Pressed());
    b.SetEnabled(true);
    // The listener was added after the button was created, so it counts just the enabling above.
    EXPECT_EQ(enables, 1);
    b.cancel.onDisable = true;
    Take();
    b.SetEnabled(false);
    EXPECT_EQ(Take(), "B.up B.state1");
}

class ButtonHubTest : public ButtonTest {
public:
    ButtonHubTest() {
        engine::BuildScope scope;
        a = &MakeButton("A");
        b = &MakeButton("B");
        out = &MakeButton("Out");
        hub = engine::GameObject::Create("Hub")->AddComponent<ButtonHubController>();
        hub->controlledButton = out;
        // The null slot checks that the hub passes over an empty input.
        hub->inputButtons = {a, nullptr, b};
    }
    // Empties the whole record through Take, so events of the input buttons are dropped for good.
    // Splitting at spaces works because no recorded word contains one.
    std::string OutEvents() {
        std::string kept;
        std::stringstream all(Take());
        for (std::string e; all >> e;)
            if (e.rfind("Out.", 0) == 0)
                kept += (kept.empty() ? "" : " ") + e;
        return kept;
    }
    Button* a;
    Button* b;
    Button* out;
    ButtonHubController* hub;
};

TEST_F(ButtonHubTest, HeldWhileAnyInputIsHeldAndTheLastLetGoDecides) {
    a->Press();
    EXPECT_EQ(OutEvents(), "Out.down Out.state0");
    b->Press();
    a->Release();
    EXPECT_EQ(OutEvents(), "");
    b->Release();
    EXPECT_EQ(OutEvents(), "Out.click Out.up Out.state0");

    a->Press();
    b->Press();
    a->Release();
    Take();
    // The plain release of a does not matter here: b was the last one held, and its cancel is
    // passed on to the output.
    b->Cancel();
    EXPECT_EQ(OutEvents(), "Out.up Out.state1");
}

TEST_F(ButtonHubTest, DestroyedInputsAreSkippedAndAnInactiveHubIgnores) {
    a->Press();
    engine::GameObject::DestroyImmediate(a->gameObject());
    Take();
    b->Press();
    b->Release();
    // No Out.down appears, because the output was still held from the press of the destroyed
    // input.
    EXPECT_EQ(OutEvents(), "Out.click Out.up Out.state0");

    hub->SetEnabled(false);
    b->Press();
    EXPECT_EQ(OutEvents(), "");
}

} // namespace
