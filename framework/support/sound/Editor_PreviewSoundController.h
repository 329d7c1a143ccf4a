#pragma once
// A preview aid: removes its object as soon as the watched source stopped.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace UniAudio {

class Editor_PreviewSoundController : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> watchedAudioSource;

    static Editor_PreviewSoundController* Create(engine::AudioSource* audioSource);
    void LateUpdate() override;
};

} // namespace UniAudio
