/*
 * Filters trigger contacts by tag, then by component, and passes the running count to the gem.
 */
#include "games/maze_paint/points/GemCollector.h"

#include "games/maze_paint/points/Gem.h"
#include "games/maze_paint/feedback/HapticFeedbackHelper.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"

namespace maze_paint {

void GemCollector::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(Gem::TAG))
        return;
    if (Gem* gem = other.GetComponent<Gem>())
        CollectGem(*gem);
}

engine::AudioSource* GemCollector::CollectGem(Gem& gem) {
    if (gem.IsCollected())
        return nullptr;
    HapticFeedbackHelper::DoLight();
    engine::AudioSource* source = gem.CollectGem(_totalGemCollectedInLevels);
    // Raised after the call, so the first gem receives 0 and sounds at its base pitch.
    ++_totalGemCollectedInLevels;
    return source;
}

} // namespace maze_paint
