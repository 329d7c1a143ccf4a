#pragma once
// One request to play a clip: a one-shot over whatever the source plays, or
// (setAndPlay) the source's own clip, started with a loop flag and a pitch.
// An empty audioSourceName means the main controller.
#include "framework/support/sound/SoundLayer.h"

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace UniAudio {

class SoundAsset;

class PlaySoundCommand {
public:
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1.0f;
    bool setAndPlay = false;
    std::string audioSourceName;
    bool loop = false;
    float pitch = 1.0f;
    std::shared_ptr<SoundLayer> soundlayer;
    std::shared_ptr<SoundAsset> fallbackSoundAsset; // used when audioClip is none

    // volume times the layer chain's volume.
    float Volume() const;
    // Resets everything but the layer.
    void Clear();
    // Fills `target` from this command, or from the fallback asset's sound
    // when there is no clip.
    void UpdatePlaySoundCommand(PlaySoundCommand& target) const;
};

} // namespace UniAudio
