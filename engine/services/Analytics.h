#pragma once
// The analytics client of the desktop build: every event goes to the
// "analytics" journal as {"event", "param", "value"} (analytics.jsonl in the
// journal folder) and stays in memory for the engine's lifetime.
#include "engine/services/AnalyticsEvent.h"

#include <string>
#include <vector>

namespace engine {

class Analytics {
public:
    static void LogEvent(const std::string& event, const std::string& paramName, const std::string& paramValue);
    // The events of the running engine, oldest first.
    static std::vector<AnalyticsEvent> LoggedEvents();
};

} // namespace engine
