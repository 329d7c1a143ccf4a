#pragma once
// One promoted app of the cross-promotion list.
#include <string>

namespace hub {

struct ClassMyAds {
    std::string _dbName;    // settings key of the app's stored state
    std::string _Name;      // shown on the tiles and in the full-screen promotion
    std::string _link;      // store link, opened on a tap
    std::string _PackName;  // package name for the install check
    int Bonus = 0;          // records 0 and 1 also carry the ad policy's delays
    std::string _LinkImage; // icon address
    std::string _des;       // description; kept, never shown
    int _StateSave = 0;     // 1 once the app was launched from the list
};

} // namespace hub
