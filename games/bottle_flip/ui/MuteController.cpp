/*
 * Subscribes to the sound switch in Awake and applies the stored setting once in Start, so sounds
 * match it before the first change event arrives.
 */
#include "games/bottle_flip/ui/MuteController.h"

#include "games/bottle_flip/core/GameData.h"

#include "engine/lib/SoundGroupSystem.h"

namespace bottle_flip {

void MuteController::Awake() {
    soundSubscription = GameData::Instance().OnSoundStateChanged.Subscribe([this] { UpdateMute(); });
}

void MuteController::Start() {
    UpdateMute();
}

void MuteController::UpdateMute() {
    if (GameData::Instance().SoundIsOn())
        engine::SoundGroupSystem::Get().UnmuteAll();
    else
        engine::SoundGroupSystem::Get().MuteAll();
}

} // namespace bottle_flip
