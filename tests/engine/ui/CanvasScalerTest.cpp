/*
 * Tests how a CanvasScaler turns a screen size into a canvas scale, first as plain arithmetic on a
 * scaler without a game object, then on a live canvas whose size and world corners are read after
 * a frame. The canvas measures the screen size divided by the scale, while world corners stay in
 * screen pixels.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasScaler.h"

#include <array>

namespace engine::test {
namespace {

using Mode = CanvasScaler::ScreenMatchMode;

TEST(CanvasScalerMaths, ScaleForScreenMatchesWorkedValues) {
    struct Case {
        Vector2 screen;
        Mode mode;
        float match;
        float scale;
    } cases[] = {
        {{540, 960}, Mode::MatchWidthOrHeight, 0.0f, 0.5f},
        {{540, 960}, Mode::MatchWidthOrHeight, 1.0f, 0.5f},
        {{1080, 1080}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{1080, 1080}, Mode::MatchWidthOrHeight, 1.0f, 0.5625f},
        {{1080, 1080}, Mode::MatchWidthOrHeight, 0.5f, 0.75f},
        {{1080, 1080}, Mode::Expand, 0.0f, 0.5625f},
        {{1080, 1080}, Mode::Shrink, 0.0f, 1.0f},
        {{2160, 3840}, Mode::MatchWidthOrHeight, 0.3f, 2.0f},
    };
    CanvasScaler scaler;
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    // For a 1080 x 1080 screen the ratios to the reference are 1 for width and 0.5625 for height.
    // Match 0 takes the first and match 1 the second; 0.5 gives their geometric mean, 0.75, where
    // a plain average would give 0.78125. Expand takes the smaller ratio and Shrink the larger.
    for (const Case& c : cases) {
        scaler.SetScreenMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(2.0f);
    // In this mode the screen size plays no part.
    EXPECT_EQ(scaler.ScaleFor({540, 960}), 2.0f);
}

TEST(CanvasScalerMaths, BadReferenceResolutionGivesScaleOne) {
    CanvasScaler scaler;
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // A zero width would make the width ratio a division by zero; the scaler answers 1 instead.
    scaler.SetReferenceResolution({0, 1920});
    EXPECT_EQ(scaler.ScaleFor({540, 960}), 1.0f);
}

class CanvasScalerTest : public UiFixture {};

TEST_F(CanvasScalerTest, CanvasCoversTheScreenInReferenceUnits) {
    GameObject* canvasObject = MakeCanvas();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    GameObject* corner = MakeRect("Corner", canvasObject, {}, {100, 100});
    // Anchors and pivot at the top right pin that corner of the element to the screen's corner, so
    // any error in scale or canvas size moves it.
    Rt(corner)->SetAnchorMin({1, 1});
    Rt(corner)->SetAnchorMax({1, 1});
    Rt(corner)->SetPivot({1, 1});
    Frames();

    EXPECT_NEAR(Rt(canvasObject)->rect().width, 1080, 1e-3f);
    EXPECT_NEAR(Rt(canvasObject)->rect().height, 1920, 1e-3f);
    std::array<Vector3, 4> corners;
    Rt(corner)->GetWorldCorners(corners);
    // Screen pixels: 100 reference units are 50 pixels on a 540 x 960 screen.
    EXPECT_NEAR(corners[0].x, 490, 1e-3f);
    EXPECT_NEAR(corners[0].y, 910, 1e-3f);
    EXPECT_NEAR(corners[2].x, 540, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960, 1e-3f);

    // A square window: matching the width keeps 1080 units across.
    input.SetScreenSize(1080, 1080);
    Frames();
    // The match value is never set here, so this also depends on the default being to match the
    // width: 1080 / 1080 = 1.
    EXPECT_NEAR(canvasObject->GetComponent<Canvas>()->scaleFactor(), 1.0f, 1e-5f);
    EXPECT_NEAR(Rt(canvasObject)->rect().height, 1080, 1e-3f);
    Rt(corner)->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 1080, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1080, 1e-3f);
}

} // namespace
} // namespace engine::test
