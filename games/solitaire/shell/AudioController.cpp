/*
 * Plays the game's sounds through one shared audio source and publishes itself as the static
 * instance that the other controllers look up. The card and background sounds load a clip into the
 * source, while the others run as one-shots beside it. Without a source, the play and stop calls
 * do nothing.
 */
#include "games/solitaire/shell/AudioController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace solitaire {

engine::Ref<AudioController> AudioController::instance;

const std::array<std::shared_ptr<engine::AudioClip>, AudioController::CLIPS>& AudioController::MakeClips() {
    // The order is a contract: the play methods pick clips by position, for example 2 for the win
    // and 6 for the hint.
    static const std::array<std::shared_ptr<engine::AudioClip>, CLIPS> clips = {
        engine::AudioClip::Tone("SortCard", 880.0f, 0.05f, 0.4f),
        engine::AudioClip::Chirp("Wrong", 300.0f, 160.0f, 0.2f, 0.5f),
        engine::AudioClip::Chirp("Win", 440.0f, 990.0f, 0.8f, 0.5f),
        engine::AudioClip::Chirp("Lose", 440.0f, 180.0f, 0.8f, 0.5f),
        engine::AudioClip::Tone("Button", 660.0f, 0.06f, 0.4f),
        engine::AudioClip::Chirp("AutoWin", 520.0f, 780.0f, 0.4f, 0.5f),
        engine::AudioClip::Tone("Hint", 1040.0f, 0.12f, 0.4f),
    };
    return clips;
}

void AudioController::Awake() {
    instance = this;
    // A source assigned beforehand is kept; the lookup only fills a gap.
    if (!m_Control)
        m_Control = GetComponent<engine::AudioSource>();
}

void AudioController::PlaySoundSortCard() {
    if (!m_Control)
        return;
    m_Control->SetClip(Clip[0]);
    m_Control->Play();
}

void AudioController::PlaySoundWrong() {
    if (m_Control)
        m_Control->PlayOneShot(Clip[1]);
}

void AudioController::OneShotOrStop(int clip, bool on) {
    if (!m_Control)
        return;
    // Switching off stops the shared source as a whole, so clip matters only when on is true.
    if (on)
        m_Control->PlayOneShot(Clip[clip]);
    else
        m_Control->Stop();
}

void AudioController::PlayBackGroundSound() {
    if (!m_Control)
        return;
    // Shares clip 2 with the win sound, here looped until OffBackGroundSound clears the flag.
    m_Control->SetClip(Clip[2]);
    m_Control->loop = true;
    m_Control->Play();
}

void AudioController::OffBackGroundSound() {
    if (!m_Control)
        return;
    m_Control->loop = false;
    m_Control->Stop();
}

void AudioController::Mute(bool ismute) {
    isMute = ismute;
    engine::AudioListener::SetVolume(ismute ? 0.0f : 1.0f);
}

} // namespace solitaire
