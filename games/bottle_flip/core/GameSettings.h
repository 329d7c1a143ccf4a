/*
 * Holds switches, both on by default, that other code can read through the static Instance.
 */
#pragma once
// The scene's feature switches.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace bottle_flip {

class GameSettings : public engine::Behaviour {
public:
    static engine::Ref<GameSettings> Instance; // the newest wins

    bool levelOverRewardEnabled = true;
    bool alternateCameraModeEnabled = true;
    bool AlternateCameraModeEnabled() const { return alternateCameraModeEnabled; }

    // Awake is the only callback overridden here, so per-frame ones are turned off.
    GameSettings() { SetReceivesFrameCallbacks(false); }
    void Awake() override;
};

} // namespace bottle_flip
