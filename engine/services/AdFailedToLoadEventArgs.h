#pragma once
// What a failed ad load reports to its handlers.
#include <string>

namespace engine {

struct AdFailedToLoadEventArgs {
    std::string message;
};

} // namespace engine
