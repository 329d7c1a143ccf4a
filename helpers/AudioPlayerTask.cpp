/*
 * Plays its clip once, at the main camera, when the component starts.
 */
#include "helpers/AudioPlayerTask.h"

#include "helpers/AudioPlayer.h"

#include "engine/audio/AudioClip.h"

namespace helpers {

void AudioPlayerTask::Start() {
    AudioPlayer::GetOrCreateInstance()->Play(targetClip);
}

} // namespace helpers
