#pragma once
// Plays its sound on every click of the UI button or the logical button of
// its object (both when it has both).
#include "framework/support/sound/SoundProperty.h"

#include "framework/support/SubscriptionSlot.h"

#include "framework/input/Button.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <cstdint>

namespace UniAudio {

class PlaySoundOnClick : public engine::Behaviour {
public:
    SoundProperty sound;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Ref<engine::Button> button;
    engine::Ref<UniButton::Button> uniButton;
    std::uint64_t buttonListener = 0;
    GameFramework::SubscriptionSlot uniButtonListener;
};

} // namespace UniAudio
