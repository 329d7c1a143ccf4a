#pragma once
// The snake game's sounds, with a music and an effects switch. Overlapping
// effects play from three copies each, so a quick run of block hits does not
// cut itself off.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

namespace Quarnish {

class SoundSnake : public engine::Behaviour {
public:
    int MAXFXLOOP = 3;
    // Templates of the overlapping effects: 0 the block hit, 1 the pickup.
    std::vector<engine::Ref<engine::GameObject>> SoundFXMulty;
    std::vector<engine::Ref<engine::GameObject>> SoundFXLoop;
    std::vector<engine::Ref<engine::AudioSource>> SourceFXLoop;
    std::vector<engine::Ref<engine::GameObject>> SoundFXSingle;
    std::vector<engine::Ref<engine::AudioSource>> SourceSFX;
    std::vector<engine::Ref<engine::GameObject>> SoundBG;
    bool SoundMusic = true;
    bool SoundSfx = true;

    // The newest one created.
    static SoundSnake* Instance() { return instance.get(); }

    void PlaySoundFXLoop(int index);
    void PlaySoundFX(int index);
    void PlaySoundBG(int index);
    void SoundBGALLStop();
    void SoundBGStop(int index);
    void PlaySoundFXDelayTime(int index, float time);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PlaySoundFXDelay(int index, float time);
    engine::AudioSource* Source(const std::vector<engine::Ref<engine::GameObject>>& list, int index) const;

    static engine::Ref<SoundSnake> instance;
};

} // namespace Quarnish
