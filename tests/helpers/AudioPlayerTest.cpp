/*
 * Exercises the one-shot and looping sounds of the player, and the small components that trigger
 * them, in a scene whose main camera the test controls. A sound becomes its own object named after
 * its clip and hangs under the main camera, under a given emitter, or under nothing when played at
 * a point. The tests follow it through engine frames: Ref handles turn false when the object is
 * destroyed, and names are used to find sounds started indirectly. The player is a singleton made
 * on first use and kept across a scene load, so it has to take up the new scene's camera.
 */
#include "HelpersFixture.h"

#include "helpers/AudioPlayer.h"
#include "helpers/AudioPlayerTask.h"
#include "helpers/USoundManager.h"
#include "helpers/USoundOnClick.h"
#include "helpers/UToggleButton.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::AudioClip;
using engine::GameObject;
using engine::Ref;
using helpers::AudioPlayer;

engine::Camera* MakeCamera(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->tag = "MainCamera";
    return object->AddComponent<engine::Camera>();
}

// The scene builders must be assigned before LoadFirst, which uses them to make the camera. Both
// clips last 2 s, and the destroy times in the tests are worked out from that length.
struct AudioPlayerTest : HelpersFixture {
    std::shared_ptr<AudioClip> a = AudioClip::Tone("A", 440.0f, 2.0f);
    std::shared_ptr<AudioClip> b = AudioClip::Tone("B", 660.0f, 2.0f);
    Ref<engine::Camera> firstCamera, secondCamera;

    AudioPlayerTest() {
        buildFirst = [this] { firstCamera = MakeCamera("Camera 1"); };
        buildSecond = [this] { secondCamera = MakeCamera("Camera 2"); };
        LoadFirst();
        engine.StepFrames(1);
    }
    AudioPlayer& Player() { return *AudioPlayer::GetOrCreateInstance(); }
};

TEST_F(AudioPlayerTest, MadeOnFirstUseAndNamed) {
    EXPECT_EQ(Player().gameObject()->name, "(singleton) AudioPlayer");
}

// The guard compares with the last clip played in the frame, not with all of them. A, A gives one
// sound, but in A, B, A the B in between lets the second A through.
TEST_F(AudioPlayerTest, SameClipTwiceInAFramePlaysOnceButABAPlaysThree) {
    engine::AudioSource* first = Player().Play(a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "Audio: A");
    EXPECT_EQ(first->transform()->parent(), firstCamera->transform());
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(Player().Play(a), nullptr);
    EXPECT_NE(Player().Play(b), nullptr);
    EXPECT_NE(Player().Play(a), nullptr);
    engine.StepFrames(1);
    EXPECT_NE(Player().Play(a), nullptr); // a new frame
}

// The destroy timer counts scaled time. At scale 0.5 the emitted sound's 1 s lasts 2 real seconds,
// just the clip's length, while the sound at a point keeps its object for 4 real seconds.
TEST_F(AudioPlayerTest, OneShotDestroyDelayFollowsTheTimeScale) {
    engine::Time::SetTimeScale(0.5f);
    Ref<engine::AudioSource> emitted = Player().Play(a);            // 2 s x 0.5 = 1 s of scaled time
    Ref<engine::AudioSource> atPoint = Player().Play(b, {1, 2, 3}); // always the clip length: 2 s scaled
    engine.StepSeconds(1.9f, 30.0f);                                // 0.95 s scaled
    EXPECT_TRUE(emitted);
    engine.StepSeconds(0.2f, 30.0f);
    EXPECT_FALSE(emitted);
    EXPECT_TRUE(atPoint);
    EXPECT_EQ(atPoint->transform()->parent(), nullptr);
    engine.StepSeconds(2.0f, 30.0f); // 2.05 s scaled in all
    EXPECT_FALSE(atPoint);

    engine::Time::SetTimeScale(0.0f);
    Ref<engine::AudioSource> paused = Player().Play(a);
    engine.StepFrames(1);
    EXPECT_FALSE(paused); // a delay of 0
}

TEST_F(AudioPlayerTest, LoopLivesUntilItsEmitterGoes) {
    GameObject* emitter = GameObject::Create("Emitter");
    Ref<engine::AudioSource> loop = Player().Play(a, emitter->transform(), 0.5f, 1.5f, true);
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->loop);
    EXPECT_FLOAT_EQ(loop->volume, 0.5f);
    EXPECT_FLOAT_EQ(loop->pitch, 1.5f);
    // Five seconds is more than twice the clip's length, so a timed destroy like that of a
    // one-shot would show here.
    engine.StepSeconds(5.0f, 30.0f);
    EXPECT_TRUE(loop);
    engine::Destroy(emitter);
    engine.StepFrames(1);
    EXPECT_FALSE(loop);
}

TEST_F(AudioPlayerTest, AfterALoadTheNewMainCameraIsUsed) {
    // The player is made while the first camera exists, so that it has to change cameras after the
    // load. Made only in the second scene, it would prove nothing about the change.
    Player();
    LoadSecond();
    engine.StepFrames(1);
    engine::AudioSource* source = Player().Play(a);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->transform()->parent(), secondCamera->transform());
}

TEST_F(AudioPlayerTest, ErrorLines) {
    Player();
    // The capture begins after the player exists, because the exact count of two lines must cover
    // only the two null clips, one line for each overload.
    engine::LogCapture log;
    EXPECT_EQ(Player().Play(nullptr), nullptr);
    EXPECT_EQ(Player().Play(nullptr, engine::Vector3{0, 0, 0}), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Error! AudioClip = null"));

    engine::Destroy(firstCamera->gameObject());
    // Destruction takes effect with the frame, so one is stepped before the player is asked to
    // cope without a camera.
    engine.StepFrames(1);
    log.Clear();
    EXPECT_EQ(Player().Play(a), nullptr);
    EXPECT_TRUE(log.Contains("Main Camera destroyed !!! Cannot play sound !!!"));
    // Both calls log the same text. Without clearing, the line from Play would satisfy the check
    // meant for PlayLoop.
    log.Clear();
    EXPECT_EQ(Player().PlayLoop(a), nullptr); // no main camera anywhere
    EXPECT_TRUE(log.Contains("Main Camera destroyed !!! Cannot play sound !!!"));

    MakeCamera("Late camera");
    // PlayLoop comes first on purpose. Play is tried only after the loop has picked up the late
    // camera, so the test does not say whether Play alone would find it.
    EXPECT_NE(Player().PlayLoop(b), nullptr); // the loop takes the scene's camera again
    EXPECT_NE(Player().Play(a), nullptr);
}

TEST_F(AudioPlayerTest, SetVolumeSwitchesTheMixer) {
    auto mixer = std::make_shared<engine::AudioMixer>();
    // The player reaches the mixer by parameter name, so the exposed name has to be exactly this
    // one. Off is written as -80 dB.
    mixer->ExposeVolume("SoundVolume", mixer->AddGroup("Sound"));
    Player().audioMixer = mixer;
    Player().SetVolume(false);
    float value = 0.0f;
    mixer->GetFloat("SoundVolume", value);
    EXPECT_FLOAT_EQ(value, -80.0f);
}

TEST_F(AudioPlayerTest, TaskPlaysOnStart) {
    GameObject* holder = GameObject::Create("Task");
    holder->AddComponent<helpers::AudioPlayerTask>()->targetClip = a;
    engine.StepFrames(1);
    EXPECT_NE(GameObject::Find("Audio: A"), nullptr);
}

TEST_F(AudioPlayerTest, ClickSoundNeedsAButtonAndASoundManager) {
    engine::LogCapture log;
    // The complaint is logged while the component is being added, as no frame is stepped here. In
    // the same way, the button below must be on its object before the sound component is added.
    GameObject::Create("Plain")->AddComponent<helpers::USoundOnClick>();
    EXPECT_TRUE(log.Contains("Missing Button script on Plain"));

    GameObject* ui = GameObject::CreateWith<engine::RectTransform>("Ok");
    engine::Button* button = ui->AddComponent<engine::Button>();
    ui->AddComponent<helpers::USoundOnClick>();
    log.Clear();
    button->onClick.Invoke(); // no sound manager: the lookup logs, nothing plays
    EXPECT_TRUE(log.Contains("Not found instance of SINGLETON object!!!"));
    EXPECT_EQ(GameObject::Find("Audio: B"), nullptr);

    // The sound manager is looked up at each click and not remembered from the start, so one
    // created after the button still works.
    GameObject::Create("Sounds")->AddComponent<helpers::USoundManager>()->buttonSound = b;
    button->onClick.Invoke();
    EXPECT_NE(GameObject::Find("Audio: B"), nullptr);
}

TEST_F(AudioPlayerTest, ToggleRaisesOnEverySetAndAlternatesSprites) {
    auto on = engine::Sprite::CreateBlank({1, 1});
    auto off = engine::Sprite::CreateBlank({1, 1});
    GameObject* ui = GameObject::CreateWith<engine::RectTransform>("Sound");
    auto* toggle = ui->AddComponent<helpers::UToggleButton>();
    toggle->button = ui->AddComponent<engine::Button>();
    toggle->targetImage = ui->AddComponent<engine::Image>();
    toggle->onSprite = on;
    toggle->offSprite = off;
    std::vector<bool> raised;
    // The listener is in place before Start runs, yet the list later holds only the value from
    // SetIsOn. Drawing the first state therefore raises nothing.
    toggle->onValueChangedEvent.AddListener([&](bool v) { raised.push_back(v); });
    engine.StepFrames(1); // Start draws the current state
    EXPECT_EQ(toggle->targetImage->sprite(), off);
    toggle->SetIsOn(false);
    // Listeners must bear repeats: the toggle was off already and still reports false.
    EXPECT_EQ(raised, std::vector<bool>{false}); // same value, raised all the same
    toggle->button->onClick.Invoke();
    EXPECT_EQ(toggle->targetImage->sprite(), on);
    toggle->button->onClick.Invoke();
    EXPECT_EQ(toggle->targetImage->sprite(), off);
    EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
}

} // namespace
