#pragma once
// On the ball: takes every gem whose trigger the ball touches. The ball is
// made anew with each level, so the count is the level's.
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace maze_paint {

class Gem;

class GemCollector : public engine::Behaviour {
public:
    GemCollector() = default;
    GemCollector(const GemCollector& other) : Behaviour(other) {}

    int totalGemCollectedInLevels() const { return _totalGemCollectedInLevels; }
    // A gem already taken (two contacts in one step) is left alone. Returns
    // the source of the pickup sound, or null.
    engine::AudioSource* CollectGem(Gem& gem);
    void OnTriggerEnter(engine::Collider& other) override;

private:
    int _totalGemCollectedInLevels = 0;
};

} // namespace maze_paint
