/*
 * Resolves a command into the one that is really played, following fallback assets while there is
 * no clip, and works out its volume through the layer.
 */
#include "framework/support/sound/PlaySoundCommand.h"

#include "framework/support/sound/Sound.h"
#include "framework/support/sound/SoundAsset.h"

#include "engine/core/Log.h"

namespace UniAudio {

float PlaySoundCommand::Volume() const {
    return soundlayer ? volume * soundlayer->Volume() : volume;
}

void PlaySoundCommand::Clear() {
    audioClip.reset();
    fallbackSoundAsset.reset();
    volume = 1.0f;
    setAndPlay = false;
    loop = false;
    audioSourceName.clear();
    pitch = 1.0f;
}

void PlaySoundCommand::UpdatePlaySoundCommand(PlaySoundCommand& target) const {
    if (!audioClip && fallbackSoundAsset) {
        // Fallbacks that lead back to themselves (editor data) end here.
        static int depth = 0;
        // The counter is shared by all commands: an asset that falls back to itself is followed 16
        // times, then the target is cleared and has no clip.
        if (depth >= 16) {
            engine::LogWarning("Sound fallback chain too deep : " + fallbackSoundAsset->name);
            target.Clear();
            return;
        }
        if (UniAudio::Sound* fallback = fallbackSoundAsset->Sound()) {
            ++depth;
            // The fallback fills the target alone; this command's own volume, pitch and source
            // name are not mixed in.
            fallback->UpdatePlaySoundCommand(target);
            --depth;
            return;
        }
    }
    target.fallbackSoundAsset.reset();
    target.audioClip = audioClip;
    target.volume = volume;
    target.audioSourceName = audioSourceName;
    target.setAndPlay = setAndPlay;
    target.loop = loop;
    target.pitch = pitch;
    target.soundlayer = soundlayer;
}

} // namespace UniAudio
