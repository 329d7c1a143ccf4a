/*
 * Writes one fixed log line for each reward answer and changes no state.
 */
#include "games/maze_paint/extras/DemoRewardedAds.h"

#include "engine/core/Log.h"

namespace maze_paint {

void DemoRewardedAds::adShouldReward() {
    engine::Log("DemoRewardedAds::adShouldReward !");
}

void DemoRewardedAds::adShouldNotReward() {
    engine::Log("DemoRewardedAds::adShouldNotReward !");
}

} // namespace maze_paint
