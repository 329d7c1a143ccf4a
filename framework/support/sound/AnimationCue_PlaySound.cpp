/*
 * Two routes lead to the audio manager. Update polls the animated flag and plays at most once per
 * raise, while OnAnimationEvent dispatches by function name to the three play methods. Both ask
 * CanPlay first, but the event route neither reads nor sets soundPlayed.
 */
#include "framework/support/sound/AnimationCue_PlaySound.h"

#include "framework/support/sound/AudioManager.h"

#include "engine/core/GameObject.h"

namespace UniAudio {

void AnimationCue_PlaySound::Awake() {
    if (!animator)
        animator = GetComponent<engine::Animator>();
}

void AnimationCue_PlaySound::OnEnable() {
    playSound = false;
    soundPlayed = false;
}

void AnimationCue_PlaySound::Update() {
    if (!playSound) {
        soundPlayed = false;
        return;
    }
    // The latch closes only after a play, so a flag raised while the filter refuses is tried again
    // each frame as long as it stays up.
    if (!soundPlayed && CanPlay()) {
        AudioManager::PlaySound(sound, 1.0f);
        soundPlayed = true;
    }
}

bool AnimationCue_PlaySound::CanPlay() const {
    if (playFilter == EPlayFilter::None || !animator)
        return true;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // The sign of the product is the direction: speed 1 with multiplier -1 gives -1, refused by
    // DontPlayInReverse and accepted by PlayOnlyInReverse. Zero passes both.
    const float speed = state.speedMultiplier * state.speed;
    return playFilter == EPlayFilter::DontPlayInReverse ? speed >= 0.0f : speed <= 0.0f;
}

void AnimationCue_PlaySound::PlaySound() {
    if (CanPlay())
        AudioManager::PlaySound(sound, 1.0f);
}

void AnimationCue_PlaySound::PlaySoundByName(const std::string& soundName) {
    if (!CanPlay())
        return;
    if (AudioManager* manager = AudioManager::Instance())
        manager->PlaySound(soundName, 1.0f);
}

void AnimationCue_PlaySound::PlaySoundByAsset(const std::any& asset) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The match
    // is exact, so a shared_ptr to a derived asset class is ignored.
    const auto* soundAsset = std::any_cast<std::shared_ptr<SoundAsset>>(&asset);
    if (!soundAsset || !*soundAsset || !CanPlay())
        return;
    if (AudioManager* manager = AudioManager::Instance())
        manager->PlaySound(*soundAsset, 1.0f);
}

bool AnimationCue_PlaySound::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "PlaySound")
        PlaySound();
    else if (event.functionName == "PlaySoundByName")
        PlaySoundByName(event.stringParameter);
    else if (event.functionName == "PlaySoundByAsset")
        PlaySoundByAsset(event.objectReferenceParameter);
    else
        return false;
    return true;
}

} // namespace UniAudio
