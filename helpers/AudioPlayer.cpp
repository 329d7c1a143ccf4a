/*
 * Gives each sound a temporary object with its own source and schedules that object's destruction,
 * unless the sound loops. Plays on an emitter go through the same-frame filter and the mixer
 * group; plays at a point use neither. The shorter overloads only fill in volume 1, pitch 1 and no
 * loop. The main camera is cached and serves as the emitter when the caller names none.
 */
#include "helpers/AudioPlayer.h"

#include "helpers/Extensions.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace helpers {

using engine::AudioClip;
using engine::AudioSource;

namespace {
const char* const NO_CLIP = "Error! AudioClip = null";
const char* const NO_CAMERA = "Main Camera destroyed !!! Cannot play sound !!!";

// Only sets the source up; both callers start it themselves. playOnAwake is turned off so that
// this explicit Play is the one start.
AudioSource* StartSource(engine::GameObject* object, const std::shared_ptr<AudioClip>& clip, float volume,
                         float pitch) {
    AudioSource* source = object->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->SetClip(clip);
    source->volume = volume;
    source->pitch = pitch;
    return source;
}
} // namespace

void AudioPlayer::OnCreated() {
    _mainCamera = engine::Camera::main();
    // Emitter plays use this copy, so assigning soundMixerGroup after creation does not change
    // their output.
    _defaultAudioMixerGroup = soundMixerGroup;
}

void AudioPlayer::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    // This player outlives scenes while a camera may not, so the cached reference is renewed with
    // each load.
    _mainCamera = engine::Camera::main();
}

AudioSource* AudioPlayer::Play(std::shared_ptr<AudioClip> clip) {
    // There is no new lookup here, unlike in PlayLoop: without a cached camera the request is
    // logged and dropped until a scene load or a PlayLoop call finds one.
    if (!_mainCamera) {
        engine::LogError(NO_CAMERA);
        return nullptr;
    }
    return Play(std::move(clip), _mainCamera->transform(), 1.0f, 1.0f, false);
}

AudioSource* AudioPlayer::PlayLoop(std::shared_ptr<AudioClip> clip) {
    if (!_mainCamera)
        _mainCamera = engine::Camera::main();
    if (!_mainCamera) {
        engine::LogError(NO_CAMERA);
        return nullptr;
    }
    return Play(std::move(clip), _mainCamera->transform(), 1.0f, 1.0f, true);
}

AudioSource* AudioPlayer::Play(std::shared_ptr<AudioClip> clip, engine::Transform* emitter) {
    return Play(std::move(clip), emitter, 1.0f, 1.0f, false);
}

AudioSource* AudioPlayer::Play(std::shared_ptr<AudioClip> clip, engine::Transform* emitter, float volume) {
    return Play(std::move(clip), emitter, volume, 1.0f, false);
}

AudioSource* AudioPlayer::Play(std::shared_ptr<AudioClip> clip, engine::Transform* emitter, float volume, float pitch,
                               bool loop) {
    // Both null checks come before the filter, so a rejected request does not count as the
    // previous clip.
    if (!clip) {
        engine::LogError(NO_CLIP);
        return nullptr;
    }
    if (!emitter) {
        engine::LogError("AudioPlayer: no emitter");
        return nullptr;
    }
    const std::int64_t frame = engine::Time::frameCount();
    // Only the last clip is remembered. Within one frame A, A plays once, while A, B, A plays all
    // three. Emitter, volume and pitch are not compared, so the same clip requested on two
    // emitters in succession sounds only on the first.
    if (frame != prevFrameCount)
        prevFrameCount = frame;
    else if (clip == prevClip)
        return nullptr; // the same clip twice in a row within one frame
    prevClip = clip;

    engine::GameObject* object = engine::GameObject::Create("Audio: " + clip->name());
    object->transform()->SetPosition(emitter->position());
    object->transform()->SetParent(emitter, true);
    AudioSource* source = StartSource(object, clip, volume, pitch);
    source->outputAudioMixerGroup = _defaultAudioMixerGroup;
    source->Play();
    // A looping object gets no scheduled destruction, so the caller needs the returned source to
    // end it. For the others the delay follows the time scale: a 4 s clip at scale 0.5 is given 2.
    if (loop)
        source->loop = true;
    else
        engine::Destroy(object, clip->length() * engine::Time::timeScale());
    return source;
}

AudioSource* AudioPlayer::Play(std::shared_ptr<AudioClip> clip, const engine::Vector3& point) {
    return Play(std::move(clip), point, 1.0f, 1.0f);
}

AudioSource* AudioPlayer::Play(std::shared_ptr<AudioClip> clip, const engine::Vector3& point, float volume) {
    return Play(std::move(clip), point, volume, 1.0f);
}

AudioSource* AudioPlayer::Play(std::shared_ptr<AudioClip> clip, const engine::Vector3& point, float volume,
                               float pitch) {
    if (!clip) {
        engine::LogError(NO_CLIP);
        return nullptr;
    }
    // The object has no parent and stays at the point even if whatever caused the sound moves on.
    // Two equal calls in one frame make two objects.
    engine::GameObject* object = engine::GameObject::Create("Audio: " + clip->name());
    object->transform()->SetPosition(point);
    AudioSource* source = StartSource(object, clip, volume, pitch);
    source->Play();
    engine::Destroy(object, clip->length());
    return source;
}

void AudioPlayer::SetVolume(bool on) {
    Extensions::EnableAudio(audioMixer.get(), "SoundVolume", on);
}

} // namespace helpers
