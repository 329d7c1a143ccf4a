#pragma once
// Drives the audio source of its object: after every frame's updates the
// source's mute follows the audio manager, its volume and pitch are the
// product of the animated percent, the fixed base and the manager's scale.
// Registered with the manager under its object's name.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace UniAudio {

class AudioSourceController : public engine::Behaviour {
public:
    struct NotAnimatable {
        float baseVolume = 1.0f;
        float basePitch = 1.0f;
    };

    NotAnimatable notAnimatable;
    float animatedVolumePercent = 1.0f;
    float animatedPitchPercent = 1.0f;

    bool Valid() const { return isActiveAndEnabled(); }
    engine::AudioSource* AudioSource() const { return audioSource.get(); }
    float VolumeScale() const { return volumeScale; }
    void SetVolumeScale(float value) { volumeScale = value; }
    float PitchScale() const { return pitchScale; }
    void SetPitchScale(float value) { pitchScale = value; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float volumeScale = 1.0f;
    float pitchScale = 1.0f;
    engine::Ref<engine::AudioSource> audioSource;
};

} // namespace UniAudio
