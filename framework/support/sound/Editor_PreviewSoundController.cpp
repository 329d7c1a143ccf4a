/*
 * Create attaches a watcher to the source's own object, and LateUpdate destroys that whole object
 * at the first check that finds the source not playing, so playback must start before then.
 */
#include "framework/support/sound/Editor_PreviewSoundController.h"

#include "engine/core/GameObject.h"

namespace UniAudio {

Editor_PreviewSoundController* Editor_PreviewSoundController::Create(engine::AudioSource* audioSource) {
    if (!audioSource)
        return nullptr;
    auto* preview = audioSource->gameObject()->AddComponent<Editor_PreviewSoundController>();
    preview->watchedAudioSource = audioSource;
    return preview;
}

void Editor_PreviewSoundController::LateUpdate() {
    if (watchedAudioSource && !watchedAudioSource->isPlaying())
        engine::Object::DestroyImmediate(gameObject());
}

} // namespace UniAudio
