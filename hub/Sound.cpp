/*
 * Plays music and effects by index, using the audio sources of objects held in lists. Start must
 * run before the effect methods, as it fills SourceFXLoop with several copies of each SoundFXMulty
 * entry and SourceSFX with one source per SoundFX entry. SoundSfx gates every play method, music
 * included, and a missing object or source is passed over in silence.
 */
#include "hub/Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"

namespace hub {

engine::Ref<Sound> Sound::instance;
bool Sound::SoundMusic = true;
bool Sound::SoundSfx = true;

namespace {
engine::AudioSource* SourceOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}
// An index outside the list logs a warning and gives null; an empty Ref inside it gives null
// without one.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::LogWarning(engine::Str("Sound : no entry ", index));
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].get();
}
} // namespace

void Sound::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::NewestWins);
    engine::DontDestroyOnLoad(gameObject());
}

void Sound::Start() {
    MAXFXLOOP = 5;
    SoundFXLoop.clear();
    SourceFXLoop.clear();
    for (const auto& effect : SoundFXMulty) {
        for (int copy = 0; copy < MAXFXLOOP; ++copy) {
            engine::GameObject* clone = effect ? engine::Instantiate(effect.get(), transform()) : nullptr;
            // A missing effect still adds empty entries. Each effect thus owns MAXFXLOOP places in
            // a row, which PlayFreeCopy needs to find them by arithmetic.
            SoundFXLoop.emplace_back(clone);
            SourceFXLoop.emplace_back(clone ? clone->GetComponent<engine::AudioSource>() : nullptr);
        }
    }
    SourceSFX.clear();
    for (const auto& effect : SoundFX)
        SourceSFX.emplace_back(SourceOf(effect));
}

void Sound::PlaySoundBG(int index) {
    // As the scenes expect: the music switch follows the effects switch.
    SoundMusic = SoundSfx;
    if (!SoundMusic)
        return;
    engine::AudioSource* track = SourceOf(engine::Ref<engine::GameObject>(At(SoundBG, index)));
    // A track that is already playing goes on without a restart, and a missing one leaves the
    // current music alone.
    if (!track || track->isPlaying())
        return;
    SoundStop();
    track->Play();
}

void Sound::SoundStop() {
    for (const auto& track : SoundBG)
        if (engine::AudioSource* source = SourceOf(track))
            source->Stop();
}

void Sound::PlayFreeCopy(int index) {
    // With five copies, index 2 covers entries 10 to 14. The first idle copy plays, so a sound can
    // overlap itself up to five times; when all are busy the request is dropped. The index must
    // not be negative.
    for (int i = index * MAXFXLOOP; i < (index + 1) * MAXFXLOOP && i < static_cast<int>(SourceFXLoop.size()); ++i) {
        engine::AudioSource* source = SourceFXLoop[static_cast<std::size_t>(i)].get();
        if (source && !source->isPlaying()) {
            source->Play();
            return;
        }
    }
}

void Sound::PlaySoundFXLoop(int index) {
    if (SoundSfx)
        PlayFreeCopy(index);
}

void Sound::PlaySoundFXLoopDelay(int index, float time) {
    StartRoutine(PlaySoundFXLoopdelay(index, time));
}

engine::Routine Sound::PlaySoundFXLoopdelay(int index, float time) {
    // The switch is read before the wait and not again after it.
    if (!SoundSfx)
        co_return;
    co_await engine::WaitForSeconds{time};
    PlayFreeCopy(index);
}

void Sound::PlaySoundMC(int index) {
    if (!SoundSfx)
        return;
    if (engine::AudioSource* source = SourceOf(engine::Ref<engine::GameObject>(At(SoundMC, index))))
        source->Play();
}

void Sound::PlaySoundFX(int index) {
    if (!SoundSfx)
        return;
    engine::AudioSource* source = At(SourceSFX, index);
    // An effect still playing is not restarted, unlike in PlaySoundMC, which calls Play
    // regardless.
    if (source && !source->isPlaying())
        source->Play();
}

} // namespace hub
