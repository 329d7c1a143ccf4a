/*
 * Plays named groups of generated tones through the one SoundGroupSystem and checks which voices
 * are still sounding after time passes, an object is destroyed or the scene changes. The fixture
 * defines a one-shot group and two looping ones before each test. Groups must be defined before
 * they are played, since an unknown name is refused. Mute state is read from the AudioSource
 * objects themselves and the rest through the system's own queries.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/lib/SoundGroupSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SoundGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("s", [] {});
        engine.RegisterScene("other", [] {});
        engine.LoadSceneNow("s");
        sounds().Define({"bottle_jump", {AudioClip::Tone("jump", 440.0f, 0.2f)}});
        // The final true makes the group loop, so its 0.2 s tone is still playing after 0.5 s,
        // when bottle_jump has ended.
        sounds().Define({"skateboard_rolling", {AudioClip::Tone("roll", 220.0f, 0.2f)}, 0.5f, true});
        sounds().Define({"ventilator", {AudioClip::Tone("fan", 110.0f, 0.2f)}, 1.0f, true});
    }
    static SoundGroupSystem& sounds() { return SoundGroupSystem::Get(); }
    // Passing true to the search takes in inactive objects as well. With no source at all the
    // result is also true, so voices have to be started before the call.
    static bool AllVoicesMuted() {
        for (AudioSource* s : FindObjectsOfType<AudioSource>(true))
            if (!s->mute)
                return false;
        return true;
    }
    Engine engine;
};

TEST_F(SoundGroupTest, PlayRunsItsCourseLoopsRunOnUntilStopped) {
    EXPECT_TRUE(sounds().Play("bottle_jump"));
    EXPECT_TRUE(sounds().Play("skateboard_rolling"));
    EXPECT_TRUE(sounds().IsPlaying("bottle_jump"));
    engine.StepSeconds(0.5f);
    EXPECT_FALSE(sounds().IsPlaying("bottle_jump")); // 0.2 s, once
    EXPECT_TRUE(sounds().IsPlaying("skateboard_rolling"));
    EXPECT_EQ(sounds().Stop("skateboard_rolling"), 1);
    EXPECT_FALSE(sounds().IsPlaying("skateboard_rolling"));
}

TEST_F(SoundGroupTest, VoicesAtATransformStopWithItOrOnRequest) {
    GameObject* fan = GameObject::Create("fan");
    GameObject* other = GameObject::Create("other fan");
    fan->transform()->SetPosition(Vector3(3, 0, 0));
    ASSERT_TRUE(sounds().PlayAt("ventilator", fan->transform()));
    ASSERT_TRUE(sounds().PlayAt("ventilator", other->transform()));
    ASSERT_TRUE(sounds().PlayAt("bottle_jump", Vector3(1, 2, 3)));
    // Two ventilator voices are running, but only the one bound to this transform is stopped,
    // which leaves a count of 1.
    EXPECT_EQ(sounds().StopAllAt(fan->transform()), 1);
    EXPECT_EQ(sounds().PlayingCount("ventilator"), 1);
    // The voice ends with the transform it was bound to, without a Stop call; one frame is enough
    // for that.
    Destroy(other);
    engine.StepFrames(1);
    EXPECT_FALSE(sounds().IsPlaying("ventilator"));
    LogCapture log;
    EXPECT_FALSE(sounds().PlayAt("ventilator", nullptr));
    EXPECT_TRUE(log.Contains("no transform"));
}

TEST_F(SoundGroupTest, MuteReachesPlayingAndLaterVoicesAndVoicesOutliveTheScene) {
    sounds().Play("skateboard_rolling");
    sounds().MuteAll();
    // This voice starts after MuteAll, so it shows that the mute applies to later voices and not
    // only to those already playing.
    sounds().Play("bottle_jump");
    EXPECT_TRUE(AllVoicesMuted());
    engine.LoadScene("other");
    // The frames let the requested scene change happen. The looping group cannot run out by
    // itself, so it must have survived the change.
    engine.StepFrames(2);
    EXPECT_TRUE(sounds().IsPlaying("skateboard_rolling"));
    sounds().UnmuteAll();
    for (AudioSource* s : FindObjectsOfType<AudioSource>(true))
        EXPECT_FALSE(s->mute);
}

TEST_F(SoundGroupTest, AFullGroupTakesOverItsOldestVoice) {
    sounds().Define({"level_done", {AudioClip::Tone("done", 660.0f, 1.0f)}, 1.0f, false, 2});
    // The group's last argument limits it to 2 voices. Plays three to five therefore reuse a
    // voice, and the count stays at 2.
    for (int i = 0; i < 5; ++i)
        sounds().Play("level_done");
    EXPECT_EQ(sounds().PlayingCount("level_done"), 2);
}

TEST_F(SoundGroupTest, UnknownAndEmptyGroupsAreRefusedWithOneWarning) {
    LogCapture log;
    EXPECT_FALSE(sounds().Play("light_on"));
    EXPECT_FALSE(sounds().Play("light_on"));
    // The second refusal of the same name adds no line, so a repeated call does not flood the log.
    EXPECT_EQ(log.Lines().size(), 1u);
    // A group without clips is turned down by Define itself and leaves no entry behind.
    EXPECT_FALSE(sounds().Define({"silent", {}}));
    EXPECT_FALSE(sounds().IsDefined("silent"));
}

} // namespace
