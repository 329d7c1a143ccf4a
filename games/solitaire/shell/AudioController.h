#pragma once
// The solitaire's one sound player: seven clips on one audio source (card
// sort, wrong move, win, lose, button, auto-win offer, hint), one operation
// per sound.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace solitaire {

class AudioController : public engine::Behaviour {
public:
    static constexpr int CLIPS = 7;
    static engine::Ref<AudioController> instance;
    static AudioController* Instance() { return instance.get(); }
    // The seven clips, made as tones once per process.
    static const std::array<std::shared_ptr<engine::AudioClip>, CLIPS>& MakeClips();

    void Awake() override;

    void PlaySoundSortCard();
    void PlaySoundWrong();
    void PlayWinGame(bool on) { OneShotOrStop(2, on); }
    void PlayLoseGame(bool on) { OneShotOrStop(3, on); }
    void PlayButton(bool on) { OneShotOrStop(4, on); }
    void PlayAutoWin(bool on) { OneShotOrStop(5, on); }
    void PlayShowHint(bool on) { OneShotOrStop(6, on); }
    void PlayBackGroundSound();
    void OffBackGroundSound();
    void Mute(bool ismute);

    engine::Ref<engine::AudioSource> m_Control;
    std::array<std::shared_ptr<engine::AudioClip>, CLIPS> Clip;
    bool isMute = false;

private:
    void OneShotOrStop(int clip, bool on);
};

} // namespace solitaire
