/*
 * Runs a screen cover through its fades and checks alpha, activity and the onFadeIn event. Loading
 * the scene builds a canvas with a cover that is both the fader's object and its target image. The
 * first stepped frame starts the fader, which is why each test steps one before anything else.
 */
#include "HelpersFixture.h"

#include "helpers/ScreenFader.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using helpers::ScreenFader;

struct ScreenFaderTest : HelpersFixture {
    engine::Ref<ScreenFader> fader;
    int fadeIns = 0;

    ScreenFaderTest() {
        buildFirst = [this] {
            GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
            canvas->AddComponent<engine::Canvas>();
            GameObject* cover = GameObject::CreateWith<engine::RectTransform>("Fader", canvas->transform());
            fader = cover->AddComponent<ScreenFader>();
            fader->target = cover->AddComponent<engine::Image>();
            fader->onFadeIn.AddListener([this] { ++fadeIns; });
        };
        LoadFirst();
    }
};

// Frames until the fade toward opaque has raised onFadeIn.
int FramesToFadeIn(HelpersFixture& f, ScreenFader& fader, const int& fadeIns, float fps) {
    fader.StartFadeIn();
    const int before = fadeIns;
    int frames = 0;
    // The cap ends the loop if the event never comes. At 144 fps, 1000 frames are about 6.9 s, far
    // outside the caller's tolerance, so the test fails instead of hanging.
    while (fadeIns == before && frames < 1000) {
        f.engine.StepFrames(1, fps);
        ++frames;
    }
    return frames;
}

TEST_F(ScreenFaderTest, StartsOpaqueAndClearsThenDeactivates) {
    engine.StepFrames(1, 60.0f); // Start: opaque, toward clear
    EXPECT_TRUE(fader->IsFadeOut());
    engine.StepSeconds(1.05f, 60.0f);
    EXPECT_FALSE(fader->gameObject()->activeSelf());
    EXPECT_EQ(fader->CurrentAlpha(), 0.0f);
    EXPECT_EQ(fader->target->color().a, 0.0f);
}

TEST_F(ScreenFaderTest, FadeInTakesOneSecondAtAnyFrameRateAndRaisesOnce) {
    engine.StepFrames(1, 60.0f);
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        const int frames = FramesToFadeIn(*this, *fader, fadeIns, fps);
        // A fade ends on a whole frame, so the length may be off by a frame and a half: 0.05 s at
        // 30 fps, about 0.01 s at 144.
        EXPECT_NEAR(static_cast<float>(frames) / fps, 1.0f, 1.5f / fps) << fps;
        EXPECT_FALSE(fader->enabled());
        const int count = fadeIns;
        engine.StepFrames(10, fps);
        EXPECT_EQ(fadeIns, count); // once
    }
    EXPECT_EQ(fadeIns, 3);
}

TEST_F(ScreenFaderTest, FadeOutAfterAFadeInClearsTheCover) {
    engine.StepFrames(1, 60.0f);
    FramesToFadeIn(*this, *fader, fadeIns, 60.0f);
    fader->StartFadeOut();
    // The finished fade-in had disabled the component, so StartFadeOut must enable it again or no
    // frame would move the alpha.
    EXPECT_TRUE(fader->enabled());
    engine.StepSeconds(1.05f, 60.0f);
    EXPECT_EQ(fader->CurrentAlpha(), 0.0f);
    EXPECT_FALSE(fader->gameObject()->activeSelf());
}

} // namespace
