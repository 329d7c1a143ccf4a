#pragma once
// Plays a sound from an animation: once per raise of the animated playSound
// flag (at the first frame its play filter allows), or from the animation
// events "PlaySound", "PlaySoundByName" and "PlaySoundByAsset".
#include "framework/support/sound/SoundProperty.h"

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <any>
#include <string>

namespace UniAudio {

enum class EPlayFilter { None = 0, DontPlayInReverse = 1, PlayOnlyInReverse = 2 };

class AnimationCue_PlaySound : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    bool playSound = false; // animated
    SoundProperty sound;
    EPlayFilter playFilter = EPlayFilter::None;
    engine::Ref<engine::Animator> animator;

    void PlaySound();
    void PlaySoundByName(const std::string& soundName);
    void PlaySoundByAsset(const std::any& asset);
    bool CanPlay() const;

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool soundPlayed = false;
};

} // namespace UniAudio
