/*
 * Feeds scripted mouse input to a swipe recognizer and compares the events of each frame. Screen
 * sets up the display, Start creates the component and subscribes to its three events, and Frame
 * steps once and returns what was raised in that step. Input scripted between two Frame calls is
 * seen by the second. Continue events come in pairs, dots then inches, and the end event follows
 * the last pair.
 */
#include "HelpersFixture.h"

#include "helpers/DeviceHelper.h"
#include "helpers/SwipeRecognizer.h"

#include "engine/input/ScriptedInput.h"

#include <string>
#include <vector>

namespace {

using engine::Vector2;
using helpers::EDirection;
using helpers::SwipeRecognizer;

struct SwipeRecognizerTest : HelpersFixture {
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);
    SwipeRecognizer* swipe = nullptr;
    std::vector<std::string> events; // one entry per event, in order
    engine::Subscription dots, inches, ended;

    SwipeRecognizerTest() { Screen(1000, 1000, 100.0f); }

    // The constructor already calls this for a square screen. A test that needs another shape
    // calls it again before Start, so that DeviceHelper is set up anew before the recognizer
    // exists.
    void Screen(int width, int height, float dpi) {
        input.SetScreenSize(width, height);
        input.SetDpi(dpi);
        engine.StepFrames(1);
        helpers::DeviceHelper::Init();
    }

    void Start() {
        LoadFirst();
        swipe = engine::GameObject::Create("Player")->AddComponent<SwipeRecognizer>();
        dots = swipe->OnSwipeDotsContinue.Subscribe([this](Vector2 d, EDirection dir) {
            events.push_back("dots " + Text(d) + " " + std::string(helpers::EnumName(dir)));
        });
        inches = swipe->OnSwipeInchesContinue.Subscribe([this](Vector2 d, EDirection dir) {
            events.push_back("inches " + Text(d) + " " + std::string(helpers::EnumName(dir)));
        });
        ended = swipe->OnSwipeEnded.Subscribe(
            [this](EDirection dir) { events.push_back("end " + std::string(helpers::EnumName(dir))); });
        // Gives the component one frame without input, so the first scripted press meets a
        // recognizer that is already running.
        engine.StepFrames(1);
    }

    // Two fixed decimals let the events be compared as plain text without tripping over float
    // noise.
    static std::string Text(Vector2 v) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "(%.2f,%.2f)", v.x, v.y);
        return buffer;
    }

    std::vector<std::string> Frame() {
        events.clear();
        engine.StepFrames(1);
        return events;
    }
};

using Events = std::vector<std::string>;

TEST_F(SwipeRecognizerTest, FrameTimelineOfPressHoldReleaseAndIdle) {
    Start();
    input.MouseDown({500, 200});
    EXPECT_EQ(Frame(), Events{}); // the press frame only starts the swipe
    input.MouseMove({500, 300});
    EXPECT_EQ(Frame(), (Events{"dots (0.00,100.00) Up", "inches (0.00,2.45) Up"}));
    EXPECT_EQ(Frame(), (Events{"dots (0.00,100.00) Up", "inches (0.00,2.45) Up"})); // held still
    input.MouseUp({500, 300});
    EXPECT_EQ(Frame(), (Events{"dots (0.00,100.00) Up", "inches (0.00,2.45) Up"})); // release frame
    // The end comes one frame after the release frame, together with a last pair that repeats the
    // final distance; after that the recognizer is silent.
    EXPECT_EQ(Frame(), (Events{"dots (0.00,100.00) Up", "inches (0.00,2.45) Up", "end Up"}));
    EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(swipe->State(), SwipeRecognizer::SwipeState::Released);
}

TEST_F(SwipeRecognizerTest, PressAndReleaseWithoutMovingEndsDown) {
    Start();
    input.MouseDown({400, 400});
    Frame();
    input.MouseUp({400, 400});
    // With no movement both axes tie at 0. Ties go to the vertical axis, and a y that isn't above
    // 0 reads as Down.
    EXPECT_EQ(Frame(), (Events{"dots (0.00,0.00) Down", "inches (0.00,0.00) Down"}));
    EXPECT_EQ(Frame(), (Events{"dots (0.00,0.00) Down", "inches (0.00,0.00) Down", "end Down"}));
}

TEST(SwipeDirectionTest, DominantAxisWithTiesVertical) {
    struct Case {
        Vector2 d;
        EDirection expected;
    };
    // (-3, 2) is Left because 3 > 2; (1, 1) is a tie, so vertical, and y > 0 makes it Up; (50,
    // -50) is a tie with y < 0, so Down.
    for (const Case& c :
         {Case{{50, -50}, EDirection::Down}, Case{{0, 0}, EDirection::Down}, Case{{-3, 2}, EDirection::Left},
          Case{{3, -2}, EDirection::Right}, Case{{1, 1}, EDirection::Up}, Case{{0, 5}, EDirection::Up}})
        EXPECT_EQ(SwipeRecognizer::GetSwipeDirection(c.d), c.expected) << c.d.x << "," << c.d.y;
}

TEST_F(SwipeRecognizerTest, ResetWhileHeldStartsAFreshSwipeWithoutAnEnd) {
    Start();
    input.MouseDown({100, 100});
    Frame();
    input.MouseMove({100, 200});
    Frame();
    swipe->Reset();
    EXPECT_EQ(Frame(), Events{}); // restarts at (100, 200)
    input.MouseMove({130, 200});
    // Measured from the new start: 130 - 100 = 30 across and 200 - 200 = 0 up. The first press at
    // (100, 100) would have given 100 up.
    EXPECT_EQ(Frame(), (Events{"dots (30.00,0.00) Right", "inches (0.73,0.00) Right"}));
    swipe->Reset();
    input.MouseUp({130, 200});
    Frame(); // released: a new swipe starts from the release frame's reading
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(SwipeRecognizerTest, TallScreensIgnoreTheBottomEdge) {
    Screen(1125, 2436, 100.0f); // tall
    Start();
    input.MouseDown({500, 100});
    Frame();
    input.MouseMove({600, 20}); // 0.2 inch above the bottom
    EXPECT_EQ(Frame(), Events{});
    // The silent frame didn't end the swipe: once the pointer is away from the edge, the same
    // press reports its pair again.
    input.MouseMove({600, 1000});
    EXPECT_EQ(Frame().size(), 2u);
}

TEST_F(SwipeRecognizerTest, NormalScreensReportAtTheEdge) {
    Screen(1080, 1920, 100.0f);
    Start();
    input.MouseDown({500, 100});
    Frame();
    // The same move as on the tall screen, 20 / 100 = 0.2 inch above the bottom. Here the height
    // is about 1.8 times the width instead of about 2.2, and the pair is reported.
    input.MouseMove({600, 20});
    EXPECT_EQ(Frame().size(), 2u);
}

} // namespace
