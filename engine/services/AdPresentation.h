#pragma once
// The state of a full-window ad on screen, apart from its drawing: which ad,
// the countdown (unscaled seconds, so a paused game does not stop it) and
// whether it ran to its end. A rewarded video earns its reward at the end;
// the close control can be used at any time, and closing early earns nothing.
#include "engine/services/AdFormat.h"

#include <string>

namespace engine {

class AdPresentation {
public:
    static constexpr float DEFAULT_SECONDS = 5.0f;

    AdPresentation(AdFormat format, std::string unit, float seconds = DEFAULT_SECONDS);

    AdFormat format() const { return kind; }
    const std::string& unit() const { return unitId; }
    float secondsLeft() const { return left; }
    // The whole seconds shown on the countdown (5, 4, ... 1, then 0).
    int CountdownNumber() const;
    bool finished() const { return ended; }
    bool rewardEarned() const { return ended && kind == AdFormat::Rewarded; }

    // Answers true in the one call that reaches the end.
    bool Tick(float unscaledSeconds);
    // The ad runs to its end now; true when this call ended it.
    bool RunToEnd();

    // What the overlay writes under its title.
    std::string StatusText() const;

private:
    AdFormat kind;
    std::string unitId;
    float left;
    bool ended = false;
};

} // namespace engine
