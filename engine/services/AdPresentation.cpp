/*
 * Runs an ad's countdown to a single end, which either Tick or RunToEnd can reach. Once it has
 * ended, both answer false, so a caller can act on the one true answer.
 */
#include "engine/services/AdPresentation.h"

#include <cmath>

namespace engine {

// Zero or negative seconds make an ad that has ended from the start, so no later call answers true
// for it.
AdPresentation::AdPresentation(AdFormat format, std::string unit, float seconds)
    : kind(format), unitId(std::move(unit)), left(seconds > 0.0f ? seconds : 0.0f), ended(left <= 0.0f) {}

int AdPresentation::CountdownNumber() const {
    // Rounds up, so 4.2 seconds left reads 5; the 1e-4 taken off first makes a float residue such
    // as 4.00005 read 4.
    return ended ? 0 : static_cast<int>(std::ceil(left - 1e-4f));
}

bool AdPresentation::Tick(float unscaledSeconds) {
    if (ended || unscaledSeconds <= 0.0f)
        return false;
    left -= unscaledSeconds;
    if (left > 1e-4f)
        return false;
    return RunToEnd();
}

bool AdPresentation::RunToEnd() {
    if (ended)
        return false;
    left = 0.0f;
    ended = true;
    return true;
}

std::string AdPresentation::StatusText() const {
    std::string seconds = std::to_string(CountdownNumber());
    if (kind == AdFormat::Rewarded)
        return ended ? "Reward earned" : "Reward in " + seconds;
    return ended ? "" : seconds;
}

} // namespace engine
