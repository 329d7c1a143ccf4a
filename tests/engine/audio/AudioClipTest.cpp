/*
 * Checks how clips are generated, refused or repaired, and how the mix buffer queues interleaved
 * stereo frames. A generated clip knows its length before it has samples, and the first call to
 * data() makes them. Clips that can't be built come back as null with a log line, while lesser
 * damage is mended. The buffer test is one running sequence, so later reads depend on what earlier
 * calls left behind.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixBuffer.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace engine;

namespace {

float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.data())
        peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(AudioClipTest, GeneratorsMakeMonoClipsOfTheAskedLength) {
    auto tone = AudioClip::Tone("beep", 440.0f, 0.5f, 0.8f);
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->name(), "beep");
    EXPECT_EQ(tone->channels(), 1);
    EXPECT_EQ(tone->frequency(), AudioClip::DEFAULT_FREQUENCY);
    EXPECT_FLOAT_EQ(tone->length(), 0.5f);
    EXPECT_NEAR(Peak(*tone), 0.8f, 0.01f);
    EXPECT_EQ(tone->data().front(), 0.0f) << "fades in, no click";

    auto chirp = AudioClip::Chirp("up", 200.0f, 2000.0f, 0.25f);
    ASSERT_TRUE(chirp);
    EXPECT_FLOAT_EQ(chirp->length(), 0.25f);

    auto a = AudioClip::Noise("hit", 0.1f, 0.5f, 7);
    auto b = AudioClip::Noise("hit", 0.1f, 0.5f, 7);
    auto c = AudioClip::Noise("hit", 0.1f, 0.5f, 8);
    // The last argument seeds the noise: equal seeds give identical samples, and another seed
    // gives others.
    EXPECT_EQ(a->data(), b->data());
    EXPECT_NE(a->data(), c->data());
    EXPECT_LE(Peak(*a), 0.5f);
}

TEST(AudioClipTest, GeneratedSamplesAreMadeWhenFirstRead) {
    auto tone = AudioClip::Tone("beep", 441.0f, 0.2f, 0.5f);
    ASSERT_TRUE(tone);
    // Must come before any data() call, which would make the samples.
    EXPECT_FALSE(tone->IsMade());
    EXPECT_EQ(tone->samples(), 8820) << "the length is known before the samples";
    EXPECT_FLOAT_EQ(tone->length(), 0.2f);
    const std::vector<float>& pcm = tone->data();
    EXPECT_TRUE(tone->IsMade());
    // Stops here on a short clip, since index 1025 is read next. 441 Hz at 44100 samples a second
    // is 100 samples a cycle, so 1025 lies a quarter into a cycle, at the peak of 0.5.
    ASSERT_EQ(pcm.size(), 8820u);
    // Past the fade-in: 0.5 sin(2 pi 441 i / 44100).
    EXPECT_NEAR(pcm[1025], 0.5f * std::sin(6.283185307f * 441.0f * 1025 / 44100.0f), 1e-5f);
    EXPECT_EQ(&tone->data(), &pcm) << "made once";
    EXPECT_TRUE(AudioClip::Create("made", {0.1f, 0.2f}, 1, 100)->IsMade());
}

TEST(AudioClipTest, BadInputIsRefusedOrRepaired) {
    LogCapture capture;
    EXPECT_EQ(AudioClip::Create("x", {0.1f, 0.2f}, 0, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("x", {0.1f, 0.2f}, 1, 0), nullptr);
    EXPECT_EQ(AudioClip::Create("x", {}, 1, 44100), nullptr);
    EXPECT_EQ(AudioClip::Tone("x", 440.0f, 0.0f), nullptr);
    EXPECT_EQ(AudioClip::Tone("x", -1.0f, 1.0f), nullptr);
    // Five refused calls, one line each.
    EXPECT_EQ(capture.Lines().size(), 5u);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Five values in two channels make two whole frames and one left over. The NaN at index 2
    // becomes 0 rather than refusing the clip.
    auto clip = AudioClip::Create("stereo", {0.5f, -0.5f, nan, 0.25f, 0.9f}, 2, 22050);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 2) << "the half frame at the end is dropped";
    EXPECT_EQ(clip->data(), (std::vector<float>{0.5f, -0.5f, 0.0f, 0.25f}));
    EXPECT_TRUE(capture.Contains("dropped"));
}

TEST(AudioMixBufferTest, WrapsDropsTheOldestAndPadsWithSilence) {
    AudioMixBuffer buffer(2, 4);
    const float a[] = {1, 1, 2, 2, 3, 3};
    buffer.Write(a, 3);
    float out[8];
    EXPECT_EQ(buffer.Read(out, 2), 2);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[2], 2.0f);

    const float b[] = {4, 4, 5, 5, 6, 6, 7, 7};
    buffer.Write(b, 4); // holds 3, then 4 more: frame 3 is dropped
    EXPECT_EQ(buffer.AvailableFrames(), 4);
    EXPECT_EQ(buffer.Read(out, 4), 4);
    EXPECT_EQ((std::vector<float>(out, out + 8)), (std::vector<float>{4, 4, 5, 5, 6, 6, 7, 7}));

    // The buffer is empty by now, so one frame goes in and three are asked for: Read returns 1 and
    // fills the other two with zeros.
    buffer.Write(a, 1);
    EXPECT_EQ(buffer.Read(out, 3), 1);
    EXPECT_EQ((std::vector<float>(out, out + 6)), (std::vector<float>{1, 1, 0, 0, 0, 0}));
}

} // namespace
