// The sound manager's effects by name, the music level, and the engine model
// behind the engine sound, all under the settings' sound switch.
#include "ShellFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/store/PlayerPrefs.h"
#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/CarEngineSimulator.h"
#include "games/taxi/shell/SettingsPanelControl.h"

namespace taxi::test {
namespace {

struct SoundTest : ShellFixture {
    AudioManager& audio() { return *shell.audio; }
};

// The silent names are tried before a name that sounds, because the check reads the shared source
// AS. Once "Button" plays, isPlaying would stay true and hide the result for a later name.
TEST_F(SoundTest, OnlyTheListedNamesSound) {
    Open();
    audio().Car = car;
    for (const char* silent : {"Money", "MoneyCollect", "RewardedButton", "FireWork", "Nope"}) {
        audio().playSFX(silent, 1.0f);
        EXPECT_FALSE(audio().AS->isPlaying()) << silent;
    }
    for (const char* name : {"CarCrash", "Beep", "PopUpVanish", "Button", "DoorOpen", "DoorClose", "CarSelection",
                             "CarUnlock", "DropOff", "PickUp", "Finish", "PickUpPanel"})
        EXPECT_NE(audio().ClipFor(name), nullptr) << name;
    audio().playSFX("Button", 0.5f);
    EXPECT_TRUE(audio().AS->isPlaying());
    // The pitch is 1.2 although 0.5 was passed, so the second argument does not set the pitch.
    EXPECT_FLOAT_EQ(audio().AS->pitch, 1.2f);
}

TEST_F(SoundTest, MusicSilentAfterTheRunAndBackAfterASecondChance) {
    Open();
    audio().Car = car;
    audio().BGMusicActivity();
    EXPECT_FLOAT_EQ(audio().ASBG->volume, 0.15f);
    EXPECT_FLOAT_EQ(audio().ASBG->pitch, 1.05f);
    EXPECT_TRUE(audio().ASBG->isPlaying());
    // Game over only brings the volume to 0. The source is never stopped, so a second chance needs
    // nothing but the volume back at 0.15.
    car->GameOver = true;
    audio().BGMusicActivity();
    EXPECT_FLOAT_EQ(audio().ASBG->volume, 0.0f);
    EXPECT_TRUE(audio().ASBG->isPlaying()) << "it plays on silently";
    car->GameOver = false;
    audio().BGMusicActivity();
    EXPECT_FLOAT_EQ(audio().ASBG->volume, 0.15f);
}

TEST_F(SoundTest, SoundOffKeepsTheEngineSoundOffAndTheEffectsSilent) {
    // The stored value 1 means sound off here. It is written before Open so that the shell starts
    // up with it.
    engine::PlayerPrefs::SetInt("Audio", 1);
    Open();
    audio().Car = car;
    for (int i = 0; i < 50; ++i) {
        audio().OnCarSpeedUp();
        engine.StepFrames(1);
    }
    EXPECT_FALSE(audio().resm->enabled());
    EXPECT_FALSE(audio().carEngineSimulator->gasPedalPressing);
    audio().playSFX("Button", 1.0f);
    EXPECT_FALSE(audio().AS->isPlaying());
    EXPECT_FLOAT_EQ(audio().ASBG->volume, 0.0f);
}

TEST_F(SoundTest, ThrottleTurnsTheEngineSoundOnForGood) {
    Open();
    audio().OnCarSpeedUp();
    engine.StepFrames(2);
    EXPECT_TRUE(audio().resm->enabled());
    EXPECT_GT(audio().resm->engineCurrentRPM, 900);
    audio().OnCarSpeedDown();
    // Without throttle the engine speed sinks back to idle at 900, yet the sound component stays
    // enabled. Ten seconds leave ample time for that.
    engine.StepSeconds(10.0f);
    EXPECT_TRUE(audio().resm->enabled());
    EXPECT_LE(audio().resm->engineCurrentRPM, 900);
}

TEST(EngineModelTest, FromIdleToTheLimitInAboutSixSeconds) {
    CarEngineSimulator model;
    model.rpm = model.idle;
    model.gasPedalPressing = true;
    const float frame = 1.0f / 60.0f;
    int frames = 0;
    // The cap of 1000 frames, about 16.7 s, ends the loop should the model never reach its limit.
    while (model.rpm < model.maxRPM && frames < 1000) {
        model.Step(frame);
        ++frames;
    }
    EXPECT_NEAR(frames * frame, 6.1f, 0.05f);
    // The last step may carry rpm a little past maxRPM, so the value reached is kept for
    // comparison instead of the limit itself.
    const float held = model.rpm;
    model.Step(frame);
    EXPECT_FLOAT_EQ(model.rpm, held) << "past the limit it holds";

    model.gasPedalPressing = false;
    frames = 0;
    while (model.rpm > model.idle && frames < 1000) {
        model.Step(frame);
        ++frames;
    }
    // The speed falls by 1200 per second, so a start 6000 above idle would take 5 s. The tolerance
    // is three frames.
    EXPECT_NEAR(frames * frame, (held - 900.0f) / 1200.0f, 0.05f);
    const float rest = model.rpm;
    model.Step(frame);
    EXPECT_FLOAT_EQ(model.rpm, rest);
}

} // namespace
} // namespace taxi::test
