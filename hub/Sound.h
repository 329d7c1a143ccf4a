#pragma once
// The global sound object: background tracks and effects for scenes that bind
// their controls to it. One overlapping effect may play up to five times at
// once from its copies.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
}

namespace hub {

class Sound : public engine::Behaviour {
public:
    static Sound* Instance() { return instance.get(); }
    static bool SoundMusic;
    static bool SoundSfx;

    int MAXFXLOOP = 5;
    std::vector<engine::Ref<engine::GameObject>> SoundFXMulty;
    std::vector<engine::Ref<engine::GameObject>> SoundFXLoop;
    std::vector<engine::Ref<engine::AudioSource>> SourceFXLoop;
    std::vector<engine::Ref<engine::GameObject>> SoundFX;
    std::vector<engine::Ref<engine::AudioSource>> SourceSFX;
    std::vector<engine::Ref<engine::GameObject>> SoundMC;
    std::vector<engine::Ref<engine::GameObject>> SoundBG;
    int IndexSoundJump = 0;
    engine::Ref<engine::GameObject> Right, Win;

    void Awake() override;
    void Start() override;

    void PlaySoundBG(int index);
    void SoundStop();
    void PlaySoundFXLoop(int index);
    void PlaySoundFXLoopDelay(int index, float time);
    void PlaySoundMC(int index);
    void PlaySoundFX(int index);

private:
    static engine::Ref<Sound> instance;
    engine::Routine PlaySoundFXLoopdelay(int index, float time);
    void PlayFreeCopy(int index);
};

} // namespace hub
