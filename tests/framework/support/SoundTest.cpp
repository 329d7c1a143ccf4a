// The sound model: sequences, layered volumes, named controllers, the stored
// mute and the components that trigger sounds.
#include "SupportFixture.h"

#include "framework/support/sound/AnimationCue_PlaySound.h"
#include "framework/support/sound/AudioManager.h"
#include "framework/support/sound/AudioSourceController.h"
#include "framework/support/sound/Editor_PreviewSoundController.h"
#include "framework/support/sound/PlaySoundOnClick.h"
#include "framework/support/sound/SoundSequenceAsset.h"

#include "framework/input/Button.h"

#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"

using namespace UniAudio;
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

// A mono clip at 1000 samples a second, so the default 0.5 s gives 500 samples. All samples are
// 1.0, which makes the mixed level depend on volume alone and not on the playback position.
std::shared_ptr<AudioClip> Flat(const std::string& name, float seconds = 0.5f) {
    return AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 1.0f), 1, 1000);
}

// The loudness a source mixes right now, relative to a clip of 1.0 samples.
float Loudness(AudioSource& source) {
    std::vector<float> mix(2, 0.0f);
    source.Render(mix.data(), 1, 1000, 1.0f);
    return mix[0];
}

// Fixture with the three-entry asset "Blips" and two controllers. The asset belongs to the fixture
// and not to the scene, so its current index and settings survive a second BuildScene.
struct SoundTest : SupportFixture {
    AudioManager* manager = nullptr;
    AudioSourceController* mainController = nullptr;
    AudioSourceController* musicController = nullptr;
    std::shared_ptr<SoundSequenceAsset> blips = std::make_shared<SoundSequenceAsset>("Blips");
    std::vector<std::shared_ptr<AudioClip>> clips{Flat("a"), Flat("b"), Flat("c")};

    SoundTest() {
        auto& sequence = blips->soundSequence;
        // Removes whatever entries a new sequence starts with, so that indices 0, 1 and 2 are
        // exactly a, b and c.
        sequence.sounds.clear();
        for (const auto& clip : clips)
            sequence.sounds.push_back({PlaySoundCommand{.audioClip = clip}});
    }

    // The object's name is the key under which the manager finds the controller. Play on awake is
    // off, so a source that is playing was started by the test.
    AudioSourceController* Controller(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<AudioSource>()->playOnAwake = false;
        return object->AddComponent<AudioSourceController>();
    }

    void BuildScene() {
        Build([this] {
            manager = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
            manager->soundAssetsCallableByName = {blips};
            mainController = Controller("Main");
            musicController = Controller("Music");
            // Order matters: the first usable controller in this list is the main one, which plays
            // sounds that name no source.
            manager->defaultSoundAudioSources = {mainController, musicController};
        });
    }
    AudioSource& MainSource() { return *mainController->AudioSource(); }
    AudioSource& MusicSource() { return *musicController->AudioSource(); }
};

TEST_F(SoundTest, SequentialStartsAfterEntryZeroAndWraps) {
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i)
        played.push_back(blips->soundSequence.NextPlaySoundCommand().audioClip->name());
    // The index starts at 0 and moves on before the entry is returned, so it runs 1, 2, 0, 1. A
    // single entry wraps straight back to itself.
    EXPECT_EQ(played, (std::vector<std::string>{"b", "c", "a", "b"}));

    SoundSequence single;
    single.sounds = {{PlaySoundCommand{.audioClip = clips[0]}}};
    EXPECT_EQ(single.NextPlaySoundCommand().audioClip, clips[0]);
    EXPECT_EQ(single.NextPlaySoundCommand().audioClip, clips[0]);
}

TEST_F(SoundTest, ShufflePlaysEachEntryOncePerRoundAndReshufflesAfterAnEntryIsAdded) {
    auto& sequence = blips->soundSequence;
    sequence.sequenceType = ESoundSequenceType::Shuffle;
    for (int round = 0; round < 5; ++round) {
        std::set<int> seen;
        for (int i = 0; i < 3; ++i) {
            sequence.NextPlaySoundCommand();
            // The index names the entry just drawn, so three different indices mean that each
            // entry came up once.
            seen.insert(sequence.CurrentIndex());
        }
        EXPECT_EQ(seen.size(), 3u) << "round " << round;
    }
    // Leaves a shuffled order half used. If that order were kept after the new entry arrives, the
    // next four draws could not be sure to cover all four entries.
    sequence.NextPlaySoundCommand(); // one into a round
    sequence.sounds.push_back({PlaySoundCommand{.audioClip = Flat("d")}});
    std::set<int> seen;
    for (int i = 0; i < 4; ++i) {
        sequence.NextPlaySoundCommand();
        seen.insert(sequence.CurrentIndex());
    }
    EXPECT_EQ(seen.size(), 4u) << "a fresh round over four entries";
}

TEST_F(SoundTest, VolumeIsTheProductOfTheLayerChainTheCommandTheMasterAndTheCall) {
    auto root = std::make_shared<SoundLayer>(SoundLayer{.volume = 0.4f});
    auto layer = std::make_shared<SoundLayer>(SoundLayer{.parent = root, .volume = 0.5f});
    struct Case {
        std::shared_ptr<SoundLayer> layer;
        float command, expected;
    };
    // With the chain, 0.5 x 0.5 x 0.4 = 0.1; with the root alone, 0.5 x 0.4 = 0.2. Without a layer
    // the command's own 0.5 is left unchanged.
    for (const Case& c : {Case{layer, 0.5f, 0.1f}, Case{root, 0.5f, 0.2f}, Case{nullptr, 0.5f, 0.5f}}) {
        PlaySoundCommand command{.volume = c.command, .soundlayer = c.layer};
        EXPECT_FLOAT_EQ(command.Volume(), c.expected);
    }

    BuildScene();
    Wait(0.1f);
    // Measures full volume first, so that dividing by it below cancels any constant factor of the
    // mixer. The source is stopped again, otherwise this clip would add to the second measurement.
    const float full = [&] {
        manager->PlaySound(clips[0], &MainSource(), 1.0f);
        const float value = Loudness(MainSource());
        MainSource().Stop();
        return value;
    }();
    blips->soundSequence.soundLayer = layer;
    blips->soundSequence.masterVolume = 0.5f;
    manager->PlaySound("Blips", 1.0f); // 0.5 master x 1 command x 0.5 x 0.4
    EXPECT_NEAR(Loudness(MainSource()) / full, 0.1f, 1e-4f);
}

TEST_F(SoundTest, MuteSkipsOneShotsLetsSetAndPlayStartAndPersists) {
    BuildScene();
    // The default of -1 tells a stored 0 apart from a missing key, so this proves that the manager
    // wrote the value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Mute", -1), 0) << "read and written back at creation";
    manager->SetMute(true);
    // A one-shot is dropped entirely while muted, whereas a set-and-play command below still
    // starts its source and is silenced by the mute flag.
    manager->PlaySound("Blips", 1.0f);
    EXPECT_FALSE(MainSource().isPlaying());
    manager->PlaySound(PlaySoundCommand{.audioClip = clips[1], .setAndPlay = true, .audioSourceName = "Music"}, 1.0f);
    EXPECT_TRUE(MusicSource().isPlaying());
    // The mute flags of the sources are checked after a frame, when the controllers have had their
    // update.
    engine.Step(0.02f);
    EXPECT_TRUE(MainSource().mute);
    EXPECT_TRUE(MusicSource().mute);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Mute", 0), 1);

    BuildScene(); // the next launch
    // A new manager reports the mute without SetMute being called, so the value came from the
    // stored preference.
    EXPECT_TRUE(manager->Mute());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Mute", 0), 1);
}

TEST_F(SoundTest, AnUnknownSourceNameWarnsAndPlaysOnTheMainController) {
    BuildScene();
    manager->PlaySound(PlaySoundCommand{.audioClip = clips[0], .audioSourceName = "Nowhere"}, 1.0f);
    EXPECT_TRUE(log.Contains("Audio source controller : Nowhere not found."));
    // An unknown name costs a warning but not the sound, which moves to the main controller.
    EXPECT_TRUE(MainSource().isPlaying());
    EXPECT_FALSE(MusicSource().isPlaying());

    mainController->SetEnabled(false); // the next default candidate becomes the main one
    manager->PlaySound(clips[0], 1.0f);
    EXPECT_TRUE(MusicSource().isPlaying());
    musicController->SetEnabled(false);
    // Cleared so that the message can only come from the next call, made with both controllers
    // disabled.
    log.Clear();
    manager->PlaySound(clips[0], 1.0f);
    EXPECT_TRUE(log.Contains("No Audio Source Controller Available!"));
}

TEST_F(SoundTest, SetAndPlaySetsTheControllersScalesAndTheSourceFollowsAfterTheFrame) {
    BuildScene();
    // The base volume is a factor of its own next to the command's volume: 0.5 x 0.8 gives the 0.4
    // expected on the source at the end.
    musicController->notAnimatable.baseVolume = 0.5f;
    manager->PlaySound(PlaySoundCommand{.audioClip = clips[2],
                                        .volume = 0.8f,
                                        .setAndPlay = true,
                                        .audioSourceName = "Music",
                                        .loop = true,
                                        .pitch = 1.5f},
                       1.0f);
    // Clip, loop and both scales are set within the call. Pitch and volume reach the source only
    // after the step, when the controller combines its factors.
    EXPECT_FLOAT_EQ(musicController->PitchScale(), 1.5f);
    EXPECT_FLOAT_EQ(musicController->VolumeScale(), 0.8f);
    EXPECT_EQ(MusicSource().clip(), clips[2]);
    EXPECT_TRUE(MusicSource().loop);
    engine.Step(0.02f);
    EXPECT_FLOAT_EQ(MusicSource().pitch, 1.5f);
    EXPECT_FLOAT_EQ(MusicSource().volume, 0.4f);
}

TEST_F(SoundTest, BadReferencesWarnAndPlayNothing) {
    BuildScene();
    manager->PlaySound("Missing", 1.0f);
    // The empty pointer is spelled with its type to pick the overload that takes an asset.
    manager->PlaySound(std::shared_ptr<SoundAsset>{}, 1.0f);
    auto empty = std::make_shared<SoundSequenceAsset>("Empty");
    empty->soundSequence.sounds.clear();
    manager->PlaySound(empty, 1.0f);
    EXPECT_TRUE(log.Contains("Sound not found : Missing"));
    EXPECT_TRUE(log.Contains("SoundAsset null"));
    EXPECT_TRUE(log.Contains("Sound sequence without entries"));
    EXPECT_FALSE(MainSource().isPlaying());

    // A command without a clip takes its fallback asset's sound.
    auto withFallback = std::make_shared<SoundSequenceAsset>("WithFallback");
    withFallback->soundSequence.sounds = {{PlaySoundCommand{.fallbackSoundAsset = blips}}};
    // Blips has not been drawn from in this test, so its first draw is entry 1, clip b.
    EXPECT_EQ(withFallback->soundSequence.NextPlaySoundCommand().audioClip, clips[1]);
    // A fallback that leads back to itself ends with nothing to play.
    auto loop = std::make_shared<SoundSequenceAsset>("Loop");
    loop->soundSequence.sounds = {{PlaySoundCommand{.fallbackSoundAsset = loop}}};
    // The asset names itself as fallback. The lookup has to stop by itself here, otherwise the
    // call would not return.
    EXPECT_EQ(loop->soundSequence.NextPlaySoundCommand().audioClip, nullptr);
    // The asset holds a shared pointer to itself through this entry. Clearing the list breaks the
    // cycle, without which the asset would not be freed.
    loop->soundSequence.sounds.clear();
}

TEST_F(SoundTest, ControllersAreKeyedByObjectNameFirstStays) {
    AudioSourceController* twin = nullptr;
    Build([&] {
        manager = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        mainController = Controller("Main");
        twin = Controller("Main");
    });
    EXPECT_EQ(manager->FindController("Main"), mainController);
    // The twin shares the key but was not registered under it, so its removal must leave the first
    // controller's entry in place.
    engine::Object::Destroy(twin->gameObject());
    engine.Step(0.02f);
    EXPECT_EQ(manager->FindController("Main"), mainController);
    engine::Object::Destroy(mainController->gameObject());
    engine.Step(0.02f);
    // The entry goes with the controller that owned it, so the lookup gives null and not a
    // dangling pointer.
    EXPECT_EQ(manager->FindController("Main"), nullptr);

    GameObject::Create("Second")->AddComponent<AudioManager>();
    EXPECT_EQ(CountLines("A singleton can only be instantiated once!"), 1);
}

TEST_F(SoundTest, PlaySoundOnClickPlaysOncePerClickOfEitherButton) {
    PlaySoundOnClick* clicker = nullptr;
    BuildScene();
    GameObject* object = GameObject::Create("Clicker");
    auto* uiButton = object->AddComponent<engine::Button>();
    auto* logical = object->AddComponent<UniButton::Button>();
    clicker = object->AddComponent<PlaySoundOnClick>();
    clicker->sound = SoundProperty{.type = EPropertyType::ByName, .soundName = "Blips"};
    uiButton->onClick.Invoke();
    // The current index serves as a play counter: it starts at 0 and each played sound moves it by
    // one.
    EXPECT_EQ(blips->soundSequence.CurrentIndex(), 1);
    // Press and release together make one click of the logical button, so the index moves from 1
    // to 2 and not to 3.
    logical->Press();
    logical->Release();
    EXPECT_EQ(blips->soundSequence.CurrentIndex(), 2);

    // A default property refers to an asset but holds none, so playing it only logs a message that
    // names the object it was played by.
    clicker->sound = SoundProperty{};
    uiButton->onClick.Invoke();
    EXPECT_TRUE(log.Contains("Sound not valid : [SoundProperty] Type : Asset Sound Asset : null Played by Clicker ("));

    engine::Object::Destroy(clicker);
    engine.Step(0.02f);
    clicker = nullptr;
    // The sound was left invalid on purpose: a listener that outlived the component would log the
    // message again after this.
    log.Clear();
    uiButton->onClick.Invoke();
    EXPECT_FALSE(log.Contains("Sound not valid"));
}

TEST_F(SoundTest, AnimationCuePlaysOncePerRaise) {
    BuildScene();
    auto* cue = GameObject::Create("Cue")->AddComponent<AnimationCue_PlaySound>();
    cue->sound = SoundProperty{.type = EPropertyType::ByName, .soundName = "Blips"};
    cue->playSound = true;
    // The flag stays up for three frames but gives one sound, because only its change from false
    // to true plays.
    engine.StepFrames(3);
    EXPECT_EQ(blips->soundSequence.CurrentIndex(), 1);
    cue->playSound = false;
    // The lowered flag must be seen by a frame before it is raised again, otherwise the cue would
    // not notice the change.
    engine.StepFrames(1);
    cue->playSound = true;
    engine.StepFrames(2);
    EXPECT_EQ(blips->soundSequence.CurrentIndex(), 2);

    engine::AnimationEvent event;
    event.functionName = "PlaySoundByAsset";
    event.objectReferenceParameter = std::shared_ptr<SoundAsset>(blips);
    // The event path does not depend on the flag: it plays the asset it carries. This is the third
    // draw, so the index wraps from 2 to 0.
    EXPECT_TRUE(cue->OnAnimationEvent(event));
    EXPECT_EQ(blips->soundSequence.CurrentIndex(), 0);
    event.objectReferenceParameter = 42; // not a sound asset: nothing
    // A parameter of another type is ignored, so the index stays at 0.
    cue->OnAnimationEvent(event);
    EXPECT_EQ(blips->soundSequence.CurrentIndex(), 0);
}

TEST_F(SoundTest, PreviewObjectGoesWhenItsSourceStops) {
    BuildScene();
    GameObject* object = GameObject::Create("Preview");
    auto* source = object->AddComponent<AudioSource>();
    // The clip lasts 0.05 s, so the source is still playing after the first 0.02 s step and the
    // object must still be there.
    source->SetClip(Flat("short", 0.05f));
    source->Play();
    Editor_PreviewSoundController::Create(source);
    engine.Step(0.02f);
    EXPECT_NE(GameObject::Find("Preview"), nullptr);
    // These frames run past the end of the clip; the controller then removes the whole object, not
    // just itself.
    engine.StepFrames(5, 50.0f);
    EXPECT_EQ(GameObject::Find("Preview"), nullptr);
}

} // namespace

namespace {

TEST_F(SoundTest, PlayFiltersFollowTheDirectionTheAnimatorPlays) {
    BuildScene();
    auto animatorController = std::make_shared<engine::AnimatorController>();
    animatorController->AddParameter("speed", engine::AnimatorControllerParameterType::Float);
    auto clip = std::make_shared<engine::AnimationClip>("cue");
    clip->SetLength(1.0f);
    // The parameter scales the state's speed, so a negative value makes the animator play the
    // state backwards.
    animatorController->AddState("Cue", clip).speedParameter = "speed";
    GameObject* object = GameObject::Create("Animated");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(animatorController);
    auto* cue = object->AddComponent<AnimationCue_PlaySound>();
    cue->sound = SoundProperty{.type = EPropertyType::ByName, .soundName = "Blips"};
    // Lets the animator enter its state before the first case asks for a direction.
    engine.StepFrames(1);
    struct Case {
        EPlayFilter filter;
        float speed;
        bool plays;
    };
    // Speed 0 is the edge case: a stopped animator still passes the filter for reverse only, so
    // that filter rejects just forward play. Without a filter the direction does not matter.
    for (const Case& c :
         {Case{EPlayFilter::DontPlayInReverse, 1, true}, Case{EPlayFilter::DontPlayInReverse, -1, false},
          Case{EPlayFilter::PlayOnlyInReverse, -1, true}, Case{EPlayFilter::PlayOnlyInReverse, 1, false},
          Case{EPlayFilter::PlayOnlyInReverse, 0, true}, Case{EPlayFilter::None, -1, true}}) {
        cue->playFilter = c.filter;
        animator->SetFloat("speed", c.speed);
        // The new speed has to go through an animator update before CanPlay can see it.
        engine.StepFrames(1);
        EXPECT_EQ(cue->CanPlay(), c.plays) << static_cast<int>(c.filter) << " at " << c.speed;
    }
}

} // namespace
