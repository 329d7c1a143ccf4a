#pragma once
// What a rewarded video grants when it has been watched to the end.
#include <string>

namespace engine {

struct Reward {
    std::string type;
    double amount = 0.0;
};

} // namespace engine
