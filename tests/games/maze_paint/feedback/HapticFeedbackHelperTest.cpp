/*
 * Checks which feedback constants reach the Android bridge, read back from the engine's journal,
 * and how the camera's distance and lens angle follow from the field and the screen. The haptic
 * calls run in an empty scene and obey the account's vibration setting.
 */
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/views/FramingCameraController.h"
#include "games/maze_paint/feedback/HapticFeedbackHelper.h"

#include "engine/core/Mathf.h"
#include "engine/services/AndroidBridge.h"

#include <cmath>

namespace {

using namespace maze_paint;

struct HapticTest : MazeFixture {
    HapticTest() {
        engine.RegisterScene("Empty", [] {});
        engine.LoadSceneNow("Empty");
    }
    std::vector<int> Constants() {
        std::vector<int> constants;
        for (const auto& line : engine.Journals().Entries("android"))
            if (line["call"] == "performHapticFeedback")
                constants.push_back(line["constant"]);
        return constants;
    }
};

TEST_F(HapticTest, ConstantsAndTheVibrationGate) {
    HapticFeedbackHelper::DoLight();
    HapticFeedbackHelper::DoMedium();
    HapticFeedbackHelper::DoHeavy();
    EXPECT_EQ(Constants(), (std::vector<int>{1, 0, 0}));
    Account().IsVibroOn().SetValue(false);
    HapticFeedbackHelper::DoLight();
    HapticFeedbackHelper::DoHeavy();
    // With vibration off nothing more is sent, so the three earlier entries remain the only ones.
    EXPECT_EQ(Constants().size(), 3u);
}

TEST_F(HapticTest, ABridgeFailureIsLoggedAndTheGameGoesOn) {
    engine::AndroidBridge::SetFailing(true, "no bridge here");
    EXPECT_NO_THROW(HapticFeedbackHelper::DoLight());
    EXPECT_TRUE(log.Contains("no bridge here"));
    engine::AndroidBridge::SetFailing(false);
    HapticFeedbackHelper::DoLight();
    // The failed call left no entry, so the list holds just the later one.
    EXPECT_EQ(Constants(), (std::vector<int>{1}));
}

TEST(FramingCameraControllerTest, DistancesByFieldAndScreen) {
    FramingCameraController framing;
    EXPECT_FLOAT_EQ(framing.CameraDistance(10, 20, 1.0f), 60.0f);
    EXPECT_FLOAT_EQ(framing.CameraDistance(7, 7, 1.0f), 35.0f);
    EXPECT_FLOAT_EQ(framing.CameraDistance(20, 10, 177.0f / 216.0f), 3.5f * 177.0f / 216.0f * 20.0f);
    // The lens shows the framed field: at the width's distance the window spans the field.
    const float aspect = 0.5625f, ratio = 0.8f;
    const float fov = framing.FieldOfView(aspect, ratio);
    // 3.5 * 0.8 * 16 gives a distance of 44.8.
    const float distance = 3.5f * ratio * 16.0f;
    // The angle is vertical: the tangent of its half gives half the visible height, and doubling
    // that and multiplying by the aspect gives the width.
    const float visibleWidth = 2.0f * distance * std::tan(fov * 0.5f * engine::Mathf::Deg2Rad) * aspect;
    EXPECT_GE(visibleWidth, 16.0f);
}

} // namespace
