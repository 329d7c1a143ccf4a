// The engine-sound component: a looping engine tone while enabled, pitched
// and levelled by the revolutions it is given, silent once disabled.
#include "engine/audio/EngineSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Builds a car whose engine sound has never been enabled, so the tests can watch the first enable
// themselves.
struct EngineSoundTest : ::testing::Test {
    Engine engine;
    EngineSound* sound = nullptr;

    void SetUp() override {
        engine.RegisterScene("s", [this] {
            GameObject* car = GameObject::Create("Engine");
            // The object stays inactive until the component is switched off. Adding it to an
            // active object could enable it at once and create the source too early.
            car->SetActive(false);
            sound = car->AddComponent<EngineSound>();
            sound->SetEnabled(false);
            car->SetActive(true);
        });
        engine.LoadSceneNow("s");
        engine.StepFrames(1);
    }
};

TEST_F(EngineSoundTest, PlaysItsLoopOnlyWhileEnabled) {
    // The source appears with the first enable and is kept afterwards, so later checks can read it
    // even while the component is off.
    EXPECT_EQ(sound->source(), nullptr) << "never enabled: no source yet";
    sound->SetEnabled(true);
    engine.StepFrames(2);
    ASSERT_NE(sound->source(), nullptr);
    EXPECT_TRUE(sound->source()->isPlaying());
    EXPECT_TRUE(sound->source()->loop);
    // The clip is compared by pointer: EngineLoop() has to hand out the same shared clip on each
    // call.
    EXPECT_EQ(sound->source()->clip(), EngineSound::EngineLoop());
    engine.StepSeconds(2.0f);
    EXPECT_TRUE(sound->source()->isPlaying()) << "the loop does not end";

    sound->SetEnabled(false);
    engine.StepFrames(1);
    EXPECT_FALSE(sound->source()->isPlaying());
    sound->SetEnabled(true);
    engine.StepFrames(1);
    EXPECT_TRUE(sound->source()->isPlaying());
}

TEST_F(EngineSoundTest, PitchAndVolumeFollowTheRevolutions) {
    sound->SetEnabled(true);
    struct Case {
        int rpm;
        float multiplier;
        float pitch;
    };
    // Pitch is rpm / 2000 times the multiplier, held between 0.3 and 3. So 900 gives 0.45, 20000
    // would give 10 and stops at 3, and 0 rises to 0.3.
    for (const Case& c : {Case{2000, 1.0f, 1.0f}, Case{4000, 1.0f, 2.0f}, Case{4000, 0.5f, 1.0f},
                          Case{900, 1.0f, 0.45f}, Case{20000, 1.0f, 3.0f}, Case{0, 1.0f, 0.3f}}) {
        sound->engineCurrentRPM = c.rpm;
        sound->pitchMultiplier = c.multiplier;
        // The component reads its fields during a frame, so each change needs a step before it
        // reaches the source.
        engine.StepFrames(1);
        EXPECT_NEAR(sound->source()->pitch, c.pitch, 1e-4f) << c.rpm << " x " << c.multiplier;
    }
    // Idle and maximum revolutions are the two ends of the volume range, and each has to land on
    // its own volume field.
    sound->engineCurrentRPM = sound->idleRPM;
    engine.StepFrames(1);
    const float idle = sound->source()->volume;
    sound->engineCurrentRPM = sound->maxRPM;
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(idle, sound->idleVolume);
    EXPECT_FLOAT_EQ(sound->source()->volume, sound->fullVolume);
}

TEST(EngineLoopTest, JoinsWithoutAJump) {
    const auto& samples = EngineSound::EngineLoop()->data();
    ASSERT_GT(samples.size(), 1000u);
    // The last sample leads back into the first as any neighbour pair does.
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(samples[i] - samples[i - 1]));
    // Compares the seam with the largest step inside the loop, plus 1% for rounding. A bigger jump
    // would click each time round.
    EXPECT_LE(std::fabs(samples.front() - samples.back()), largestStep * 1.01f);
}

} // namespace
