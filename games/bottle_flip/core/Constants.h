#pragma once
#include <string>

namespace bottle_flip {

struct Constants {
    static constexpr int SHP_ADS_COUNT_FOR_UNLOCK = 4;
    static constexpr int SHP_MONEY_FOR_RANDOM_UNLOCK = 1000;
    static constexpr int LEVEL_UP_REWARD_COEF = 3;
    static constexpr float SCREEN_ASPECT_RATIO_LIMIT = 1.88f;
    // The social page: the configuration's "social" address (assets/config.json).
    static std::string INSTAGRAM_URL();
};

} // namespace bottle_flip
