/*
 * Writes events to the running engine's journal and rebuilds the list of logged events by reading
 * that journal back, with no copy of its own. Without an engine, logging only warns and reading
 * gives an empty list.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* JOURNAL = "analytics";
}

void Analytics::LogEvent(const std::string& event, const std::string& paramName, const std::string& paramValue) {
    if (!Engine::Exists()) {
        LogWarning(Str("Analytics event '", event, "' dropped: no engine is running"));
        return;
    }
    Engine::Current().Journals().Write(JOURNAL, {{"event", event}, {"param", paramName}, {"value", paramValue}});
}

std::vector<AnalyticsEvent> Analytics::LoggedEvents() {
    std::vector<AnalyticsEvent> events;
    if (!Engine::Exists())
        return events;
    // A line that lacks one of the keys gives an empty string for that field instead of throwing.
    for (const auto& line : Engine::Current().Journals().Entries(JOURNAL))
        events.push_back({line.value("event", ""), line.value("param", ""), line.value("value", "")});
    return events;
}

} // namespace engine
