/*
 * Tells the rate manager of each confirmed game over; the lambda captures nothing and fetches the
 * manager on each event, so none is held between them.
 */
#include "framework/support/simple_game/rate/RateOpportunityOnGameOverConfirmed.h"

#include "framework/support/rate/SnakeRateManager.h"
#include "framework/support/simple_game/ContinueManager.h"

namespace GameFramework::SimpleGame::Rate {

void RateOpportunityOnGameOverConfirmed::Awake() {
    listening = ContinueManager::onGameOverConfirmed.Subscribe([] {
        if (UniRate::SnakeRateManager* manager = UniRate::SnakeRateManager::Instance())
            manager->NotifyRateOpportunity();
    });
}

} // namespace GameFramework::SimpleGame::Rate
