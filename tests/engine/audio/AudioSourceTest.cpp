// A source's state as the games read it (isPlaying, time) through play,
// pause, one-shots and stop. Sound runs in real time, so the time scale must
// not change any of it.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Quarter-second frames: whole numbers of output frames, exact positions.
constexpr float FRAME = 0.25f;

// The parameter is the time scale. The tests expect the same positions at every scale, because
// sources advance by the real length of a step.
struct AudioSourceTest : ::testing::TestWithParam<float> {
    Engine engine;
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
    // One second is four frames of FRAME, so this clip ends exactly on a frame. The 0.3 s blip
    // outlasts one frame and is over within the second.
    std::shared_ptr<AudioClip> second = AudioClip::Tone("second", 440.0f, 1.0f);
    std::shared_ptr<AudioClip> blip = AudioClip::Tone("blip", 880.0f, 0.3f);

    void SetUp() override {
        engine.RegisterScene("s", [this] {
            speaker = GameObject::Create("Speaker");
            source = speaker->AddComponent<AudioSource>();
            // Set while the scene is being built, before the source is enabled, so the tests start
            // from a silent source.
            source->playOnAwake = false;
            source->SetClip(second);
        });
        engine.LoadSceneNow("s");
        Time::SetTimeScale(GetParam());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(FRAME);
    }
};

TEST_P(AudioSourceTest, PlayPauseOneShotAndStop) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->UnPause();
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    // The fourth played frame reaches 1.0 s. A clip that isn't looping then stops and its time
    // goes back to 0.
    Frames(1);
    EXPECT_FALSE(source->isPlaying()) << "the clip ended";
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    // The main clip has ended, so isPlaying() is true here through the one-shot alone.
    source->PlayOneShot(blip, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "a one-shot does not move the clip's time";
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(blip);
    source->PlayOneShot(blip);
    Frames(1);
    source->Stop();
    EXPECT_FALSE(source->isPlaying()) << "stop ends the one-shots too";
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, LoopDelayPitchAndListenerPause) {
    source->loop = true;
    source->Play();
    // Five frames are 1.25 s, which wraps once in the 1 s clip to 0.25.
    Frames(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    // Starts over from 0 after the delay. Two frames use up the 0.5 s with the time held at 0, and
    // the third plays to 0.25.
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying()) << "a delayed play counts as playing";
    Frames(2);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    // At double pitch a 0.25 s frame covers 0.5 s of the clip: 0.25 + 0.5 = 0.75.
    source->pitch = 2.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);

    // Pausing the listener freezes the position, but the source still counts as playing, unlike
    // after its own Pause().
    AudioListener::SetPause(true);
    Frames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    AudioListener::SetPause(false);
    // Goes on from 0.75 at double pitch: 0.75 + 0.5 = 1.25, which wraps to 0.25. The pause is
    // static, so it has to be lifted before the test ends.
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), 0.25f) << "looped past the end";
}

// Runs each test above with game time frozen and at normal speed.
INSTANTIATE_TEST_SUITE_P(TimeScale, AudioSourceTest, ::testing::Values(0.0f, 1.0f));

TEST(AudioSourceLifecycleTest, EnableDisableCopiesAndBadCalls) {
    Engine engine;
    auto clip = AudioClip::Tone("hum", 220.0f, 1.0f);
    AudioSource* automatic = nullptr;
    AudioSource* scripted = nullptr;
    engine.RegisterScene("s", [&] {
        automatic = GameObject::Create("Music")->AddComponent<AudioSource>();
        automatic->SetClip(clip);
        scripted = GameObject::Create("Effect")->AddComponent<AudioSource>();
        scripted->playOnAwake = false;
        scripted->SetClip(clip);
        scripted->Play(); // before its enable: waits for it
    });
    engine.LoadSceneNow("s");
    EXPECT_TRUE(automatic->isPlaying()) << "play on awake";
    EXPECT_TRUE(scripted->isPlaying()) << "a play from the scene build";

    engine.Step(FRAME);
    // Deactivating the object ends the play rather than pausing it. The source was 0.25 s in, and
    // on coming back playOnAwake starts it from 0.
    automatic->gameObject()->SetActive(false);
    EXPECT_FALSE(automatic->isPlaying());
    automatic->gameObject()->SetActive(true);
    EXPECT_TRUE(automatic->isPlaying());
    EXPECT_FLOAT_EQ(automatic->time(), 0.0f) << "enabled again: from the start";

    // The original is still playing here. The copy shares its clip but not its playing state, and
    // with playOnAwake off nothing starts it.
    GameObject* copy = Instantiate(scripted->gameObject());
    EXPECT_FALSE(copy->GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(copy->GetComponent<AudioSource>()->clip(), clip);

    LogCapture capture;
    scripted->SetEnabled(false);
    // Refused with a log line, not kept for a later enable as the play in the scene build was.
    scripted->Play();
    EXPECT_FALSE(scripted->isPlaying());
    EXPECT_TRUE(capture.Contains("disabled audio source"));
    automatic->PlayOneShot(nullptr);
    EXPECT_TRUE(capture.Contains("no clip"));
}

} // namespace
