// The global sound object as the hub root builds it.
#include "HubFixture.h"

#include "hub/Sound.h"

#include "engine/audio/AudioSource.h"

namespace {

using hub::Sound;

// StartHub() has to come first, since it builds the sound object whose pointer is kept here for
// the tests.
struct SoundFixture : HubFixture {
    Sound* sound = nullptr;
    void SetUp() override {
        StartHub();
        sound = Sound::Instance();
        ASSERT_NE(sound, nullptr);
    }
    static engine::AudioSource* SourceOf(const engine::Ref<engine::GameObject>& object) {
        return object->GetComponent<engine::AudioSource>();
    }
    // The copies lie in one flat list, five per effect: effect 0 has places 0 to 4 and effect 1
    // has 5 to 9. at() throws if the list is shorter than that.
    int PlayingCopies(int effect) {
        int playing = 0;
        for (int i = 5 * effect; i < 5 * effect + 5; ++i)
            playing += sound->SourceFXLoop.at(i)->isPlaying();
        return playing;
    }
};

TEST_F(SoundFixture, IsKeptAndSilentUntilAsked) {
    EXPECT_EQ(sound->gameObject()->name, "Sound");
    EXPECT_EQ(sound->SoundBG.size(), 2u);
    EXPECT_EQ(sound->SoundFX.size(), 2u);
    EXPECT_EQ(sound->SoundMC.size(), 2u);
    ASSERT_EQ(sound->SoundFXMulty.size(), 2u);
    ASSERT_EQ(sound->SourceFXLoop.size(), 10u); // five copies of each overlapping effect
    for (const auto& copy : sound->SoundFXLoop)
        EXPECT_EQ(copy->transform()->parent(), sound->transform());
    for (const auto& list : {sound->SoundBG, sound->SoundFX, sound->SoundMC, sound->SoundFXMulty, sound->SoundFXLoop})
        for (const auto& object : list) {
            // Asserted because a source without a clip would be silent anyway, and the next check
            // would then prove nothing.
            ASSERT_TRUE(SourceOf(object)->clip()) << object->name;
            EXPECT_FALSE(SourceOf(object)->isPlaying()) << object->name;
        }

    // Loading another scene would destroy an ordinary object; the same pointer afterwards shows
    // that the sound object is kept across scenes.
    engine.RegisterScene("Other", [] {});
    engine.LoadScene("Other");
    engine.StepFrames(1);
    EXPECT_EQ(Sound::Instance(), sound);
}

TEST_F(SoundFixture, SixOverlappingPlaysWithinTheClipPlayFiveCopies) {
    const float length = SourceOf(sound->SoundFXMulty[0])->clip()->length();
    std::vector<float> times;
    // The calls are a tenth of the clip apart, so after the fifth step the oldest copy is only
    // halfway through and all five still play.
    for (int call = 0; call < 5; ++call) {
        sound->PlaySoundFXLoop(0);
        engine.Step(length / 10.0f);
    }
    EXPECT_EQ(PlayingCopies(0), 5);
    for (int i = 0; i < 5; ++i)
        times.push_back(sound->SourceFXLoop[i]->time());
    sound->PlaySoundFXLoop(0); // the sixth: no copy is free, none restarts
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(sound->SourceFXLoop[i]->time(), times[i]) << "copy " << i;
    EXPECT_EQ(PlayingCopies(0), 5);
    EXPECT_EQ(PlayingCopies(1), 0);

    // The youngest copy has already played a tenth, so one more full length ends them all and
    // frees a copy for the next call.
    engine.Step(length); // every copy has ended
    EXPECT_EQ(PlayingCopies(0), 0);
    sound->PlaySoundFXLoop(0);
    EXPECT_EQ(PlayingCopies(0), 1);
}

TEST_F(SoundFixture, PlainEffectIgnoresAPlayWhilePlayingAndRestartableOneRestarts) {
    engine::AudioSource* plain = sound->SourceSFX.at(1).get();
    engine::AudioSource* restartable = SourceOf(sound->SoundMC.at(1));
    sound->PlaySoundFX(1);
    sound->PlaySoundMC(1);
    engine.Step(0.1f);
    const float plainAt = plain->time(), restartableAt = restartable->time();
    // Both positions must have moved off 0, otherwise a restart could not be told from a play that
    // was ignored.
    ASSERT_GT(plainAt, 0.0f);
    ASSERT_GT(restartableAt, 0.0f);

    sound->PlaySoundFX(1);
    sound->PlaySoundMC(1);
    // PlaySoundFX leaves a running source where it is, while PlaySoundMC sets it back to 0 and
    // keeps it playing.
    EXPECT_FLOAT_EQ(plain->time(), plainAt);
    EXPECT_FLOAT_EQ(restartable->time(), 0.0f);
    EXPECT_TRUE(restartable->isPlaying());
    EXPECT_FALSE(sound->SourceSFX.at(0)->isPlaying());
}

TEST_F(SoundFixture, BackgroundTrackSwitchesAndTheSameTrackGoesOn) {
    engine::AudioSource* first = SourceOf(sound->SoundBG[0]);
    engine::AudioSource* second = SourceOf(sound->SoundBG[1]);
    sound->PlaySoundBG(0);
    engine.Step(0.1f);
    sound->PlaySoundBG(1);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    engine.Step(0.1f);
    // Taken after 0.1 s of the second track, so a restart by the repeated call would show as a
    // drop back to 0.
    const float at = second->time();
    sound->PlaySoundBG(1);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FLOAT_EQ(second->time(), at);
    EXPECT_FALSE(first->isPlaying());
}

TEST_F(SoundFixture, DelayedOverlappingPlayWaitsGameTime) {
    sound->PlaySoundFXLoopDelay(1, 0.5f);
    // 0.4 s is short of the 0.5 s delay, and 0.2 s more makes 0.6 s, just past it. The wait runs
    // on the time the engine steps, not on the wall clock.
    engine.StepSeconds(0.4f);
    EXPECT_EQ(PlayingCopies(1), 0);
    engine.StepSeconds(0.2f);
    EXPECT_EQ(PlayingCopies(1), 1);
}

} // namespace
