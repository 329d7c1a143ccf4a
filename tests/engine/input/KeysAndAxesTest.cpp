/*
 * Feeds scripted key, text, mouse and screen events to the engine and checks what Input and Screen
 * answer afterwards. Events queued on `script` show up at the next Frame(), so the tests queue
 * first, then step, then assert. Down and up answers are edges that last one frame, while held
 * keys and eased axes carry their state from frame to frame. The key name test needs no stepping,
 * since it only converts between codes and names.
 */
#include "InputTestScene.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

using engine::Input;
using engine::KeyCode;

namespace {

using KeysAndAxesTest = InputTestScene;

TEST_F(KeysAndAxesTest, KeyPressShorterThanAFrameIsDownThenUp) {
    script.KeyPress(KeyCode::Escape);
    Frame();
    // Press and release were both queued before this frame, yet the key reads as held. The release
    // is kept back for the next frame, so a game that polls once a frame still sees a very short
    // press.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(KeysAndAxesTest, HeldKeyRepeatsAreNotNewPresses) {
    script.KeyDown(KeyCode::A);
    Frame();
    // A second KeyDown with no KeyUp between them is what keyboard auto-repeat looks like. The key
    // stays held, but the down edge belongs to the first event alone.
    script.KeyDown(KeyCode::A);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey("a"));
}

TEST_F(KeysAndAxesTest, TextTypedThisFrame) {
    script.Text("hi");
    // Backspace counts as typed text too: it is appended as '\b' after the letters, in the order
    // of arrival.
    script.KeyPress(KeyCode::Backspace);
    Frame();
    EXPECT_EQ(Input::inputString(), "hi\b");
    Frame();
    // The string holds the text of one frame and does not pile up over frames.
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(KeysAndAxesTest, HorizontalAxisEasesTowardsTheKeyAndBack) {
    script.KeyDown(KeyCode::RightArrow);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The raw axis jumps to 1 at once, while the smoothed one climbs 3 units per second: 3 / 60 =
    // 0.05 after one frame.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);
    // Thirty more steps of 0.05 would reach 1.55, so this also checks that the value is capped at
    // 1.
    engine.StepFrames(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // Snap: the opposite key starts from zero.
    script.KeyUp(KeyCode::RightArrow);
    // A drives the same axis as the left direction. Without the snap to zero, the value would
    // still be near 1 after this frame instead of -0.05.
    script.KeyDown(KeyCode::A);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 60.0f, 1e-5f);

    script.KeyUp(KeyCode::A);
    engine.StepFrames(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(KeysAndAxesTest, DefaultButtonsAndMouseAxes) {
    struct Case {
        const char* button;
        KeyCode key;
    };
    // Fire1 is listed twice because a key and the left mouse button both drive it. Each case
    // releases its input before the next begins, so the second Fire1 case gets a fresh down edge.
    for (const Case& c :
         {Case{"Jump", KeyCode::Space}, Case{"Fire1", KeyCode::LeftControl}, Case{"Fire1", KeyCode::Mouse0},
          Case{"Submit", KeyCode::Return}, Case{"Cancel", KeyCode::Escape}}) {
        if (c.key == KeyCode::Mouse0)
            script.MouseDown({1, 1});
        else
            script.KeyDown(c.key);
        Frame();
        EXPECT_TRUE(Input::GetButtonDown(c.button)) << c.button;
        EXPECT_TRUE(Input::GetButton(c.button)) << c.button;
        if (c.key == KeyCode::Mouse0)
            script.MouseUp({1, 1});
        else
            script.KeyUp(c.key);
        Frame();
        EXPECT_TRUE(Input::GetButtonUp(c.button)) << c.button;
        EXPECT_FALSE(Input::GetButton(c.button)) << c.button;
    }

    // This move only sets a known starting point, so that the next one gives a delta of exactly
    // (30, -20).
    script.MouseMove({100, 100});
    Frame();
    script.MouseMove({130, 80});
    script.Scroll({0, 2});
    Frame();
    // Mouse axes are the frame's movement times 0.1: 130 - 100 = 30 gives 3, and 80 - 100 = -20
    // gives -2. The wheel is scaled the same way, 2 to 0.2, while mouseScrollDelta stays unscaled.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_TRUE(Input::mouseScrollDelta() == engine::Vector2(0, 2));
    Frame();
    // With no movement the axis drops to zero at once; it is not eased like the keyboard axes.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(KeysAndAxesTest, UnknownNamesAnswerZeroAndLogOnce) {
    engine::LogCapture log;
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Nope"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Nope"));
    EXPECT_FALSE(Input::GetKey("NoSuchKey"));
    // The same unknown name was asked for twice, as an axis and as a button, and must leave one
    // line in the log. Otherwise a lookup made every frame would flood it.
    int axisErrors = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("'Nope'") != std::string::npos)
            ++axisErrors;
    EXPECT_EQ(axisErrors, 1);
    EXPECT_TRUE(log.Contains("NoSuchKey"));
}

TEST_F(KeysAndAxesTest, KeyNamesRoundTrip) {
    // Walks the codes from 1 up to the count, leaving out 0. A code without a name, or two codes
    // sharing one, fails here, so new keys need a unique name.
    for (int i = 1; i < engine::KEY_CODE_COUNT; ++i) {
        const auto key = static_cast<KeyCode>(i);
        KeyCode parsed = KeyCode::None;
        ASSERT_TRUE(engine::KeyCodeFromName(engine::KeyCodeName(key), parsed)) << i;
        EXPECT_EQ(parsed, key);
    }
    KeyCode key = KeyCode::None;
    EXPECT_TRUE(engine::KeyCodeFromName("escape", key));
    EXPECT_EQ(key, KeyCode::Escape);
    // A bare digit means the key in the number row.
    EXPECT_TRUE(engine::KeyCodeFromName("7", key));
    EXPECT_EQ(key, KeyCode::Alpha7);
    EXPECT_FALSE(engine::KeyCodeFromName("", key));
}

TEST_F(KeysAndAxesTest, ScreenFollowsThePlatform) {
    Frame();
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::height(), 960);
    // A density of 0 stands for "not reported" until the platform sets one.
    EXPECT_FLOAT_EQ(engine::Screen::dpi(), 0.0f);
    // With no safe area set, the whole screen counts as safe, and this default follows the later
    // resize to 1280 x 720.
    EXPECT_TRUE(engine::Screen::safeArea() == engine::Rect(0, 0, 540, 960));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);

    script.SetScreenSize(1280, 720);
    script.SetDpi(96);
    Frame();
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_FLOAT_EQ(engine::Screen::dpi(), 96.0f);
    EXPECT_TRUE(engine::Screen::safeArea() == engine::Rect(0, 0, 1280, 720));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);

    script.SetSafeArea({0, 40, 1280, 640});
    script.SetScreenSize(0, 720); // nonsense from a broken source is ignored
    Frame();
    EXPECT_EQ(engine::Screen::width(), 1280);
    // The bad size is dropped on its own: the safe area queued in the same frame still takes
    // effect.
    EXPECT_TRUE(engine::Screen::safeArea() == engine::Rect(0, 40, 1280, 640));

    engine::Screen::SetResolution(960, 540, false);
    // SetResolution leaves a request to be collected. Taking it also clears it, so the second call
    // finds nothing pending and one request cannot be carried out twice.
    const auto request = engine::InputSystem::Get().TakeResolutionRequest();
    EXPECT_TRUE(request.pending);
    EXPECT_EQ(request.width, 960);
    EXPECT_FALSE(engine::InputSystem::Get().TakeResolutionRequest().pending);
}

} // namespace
