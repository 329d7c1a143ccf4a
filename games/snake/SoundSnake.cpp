/*
 * Plays music and effects by list index, checking the matching switch when a play is requested.
 * Start has to run before PlaySoundFXLoop, because it clones the overlapping effects and fills the
 * flat source list searched there. Single effects and music look up their source at the time of
 * the call instead.
 */
#include "games/snake/SoundSnake.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"

namespace Quarnish {

engine::Ref<SoundSnake> SoundSnake::instance;

void SoundSnake::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::NewestWins);
}

void SoundSnake::OnDestroy() {
    for (auto& copy : SoundFXLoop)
        if (copy)
            engine::Destroy(copy.get());
    // A newer instance may already hold the slot, so an older one leaving must not clear it.
    if (instance.get() == this)
        instance.reset();
}

void SoundSnake::Start() {
    MAXFXLOOP = 3;
    SoundFXLoop.clear();
    SourceFXLoop.clear();
    for (auto& model : SoundFXMulty)
        for (int k = 0; k < MAXFXLOOP; ++k) {
            // An empty template still adds null entries, so template i keeps the slots from i *
            // MAXFXLOOP on.
            engine::GameObject* copy = model ? engine::Instantiate(model.get()) : nullptr;
            SoundFXLoop.emplace_back(copy);
            SourceFXLoop.emplace_back(copy ? copy->GetComponent<engine::AudioSource>() : nullptr);
        }
    SourceSFX.clear();
    for (auto& single : SoundFXSingle)
        SourceSFX.emplace_back(single ? single->GetComponent<engine::AudioSource>() : nullptr);
}

void SoundSnake::PlaySoundFXLoop(int index) {
    if (!SoundSfx)
        return;
    // With three copies, index 1 covers slots 3 to 5. For a negative index the product is
    // meaningless, and the next test rejects it before the list is read.
    const std::size_t first = static_cast<std::size_t>(index) * static_cast<std::size_t>(MAXFXLOOP);
    if (index < 0 || first + static_cast<std::size_t>(MAXFXLOOP) > SourceFXLoop.size()) {
        engine::LogWarning(engine::Str("SoundSnake : no overlapping effect ", index));
        return;
    }
    // The first idle copy plays; when all are busy the request is dropped.
    for (int k = 0; k < MAXFXLOOP; ++k) {
        engine::AudioSource* source = SourceFXLoop[first + static_cast<std::size_t>(k)].get();
        if (source && !source->isPlaying()) {
            source->Play();
            return;
        }
    }
}

engine::AudioSource* SoundSnake::Source(const std::vector<engine::Ref<engine::GameObject>>& list, int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)])
        return nullptr;
    return list[static_cast<std::size_t>(index)]->GetComponent<engine::AudioSource>();
}

void SoundSnake::PlaySoundFX(int index) {
    if (!SoundSfx)
        return;
    if (engine::AudioSource* source = Source(SoundFXSingle, index); source && !source->isPlaying())
        source->Play();
}

void SoundSnake::PlaySoundBG(int index) {
    if (!SoundMusic)
        return;
    engine::AudioSource* source = Source(SoundBG, index);
    // A track that is already playing carries on instead of starting over.
    if (!source || source->isPlaying())
        return;
    // Stopping the list first keeps two of its tracks from sounding together.
    SoundBGALLStop();
    source->Play();
}

void SoundSnake::SoundBGALLStop() {
    for (std::size_t i = 0; i < SoundBG.size(); ++i)
        SoundBGStop(static_cast<int>(i));
}

void SoundSnake::SoundBGStop(int index) {
    if (engine::AudioSource* source = Source(SoundBG, index))
        source->Stop();
}

void SoundSnake::PlaySoundFXDelayTime(int index, float time) {
    StartRoutine(PlaySoundFXDelay(index, time));
}

engine::Routine SoundSnake::PlaySoundFXDelay(int index, float time) {
    if (!SoundSfx)
        co_return;
    co_await engine::WaitForSeconds{time};
    if (engine::AudioSource* source = Source(SoundFXSingle, index); source && !source->isPlaying())
        source->Play();
}

} // namespace Quarnish
