/*
 * Keeps a sound switch in the player preferences and turns it into the listener's volume, 1 or 0,
 * when the scene starts.
 */
#include "games/solitaire/shell/SoluteSoundManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/store/PlayerPrefs.h"

namespace solitaire {

engine::Ref<SoluteSoundManager> SoluteSoundManager::instance;

void SoluteSoundManager::Awake() {
    instance = this;
    // Rewrites the setting as exactly TRUE or FALSE: any value other than TRUE counts as on, so it
    // is stored as FALSE from here on.
    engine::PlayerPrefs::SetString(IS_OFF_MUSIC, IsOnAudio() ? "FALSE" : "TRUE");
}

void SoluteSoundManager::Start() {
    engine::AudioListener::SetVolume(IsOnAudio() ? 1.0f : 0.0f);
}

void SoluteSoundManager::OnDestroy() {
    engine::AudioListener::SetVolume(1.0f);
}

bool SoluteSoundManager::IsOnAudio() const {
    return engine::PlayerPrefs::GetString(IS_OFF_MUSIC) != "TRUE";
}

void SoluteSoundManager::PlayBgMusic() {
    engine::PlayerPrefs::SetString(IS_OFF_MUSIC, "FALSE");
}

void SoluteSoundManager::PauseBgMusic() {
    engine::PlayerPrefs::SetString(IS_OFF_MUSIC, "TRUE");
}

void SoluteSoundManager::OnOffSound() {
    if (IsOnAudio())
        PauseBgMusic();
    else
        PlayBgMusic();
}

} // namespace solitaire
