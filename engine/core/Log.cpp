/*
 * Sends the three log functions through LogSettings::Write, which drops the message when logging
 * is off and otherwise hands it to the sink or, without one, to stderr. Switches, sink and mutex
 * live in one shared state. LogCapture works by putting its own sink in place for its lifetime.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    bool enabled = true;
    bool forced = false;
    std::function<void(const LogLine&)> sink;
    std::mutex mutex;
};
LogState& State() {
    // Built on first use, so code that runs during static initialisation can log too.
    static LogState state;
    return state;
}
} // namespace

void Log(std::string_view message) {
    LogSettings::Write(LogLevel::Info, message);
}
void LogWarning(std::string_view message) {
    LogSettings::Write(LogLevel::Warning, message);
}
void LogError(std::string_view message) {
    LogSettings::Write(LogLevel::Error, message);
}

void LogSettings::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool LogSettings::IsEnabled() {
    // Two separate flags: what SetEnabled stored survives forcing and counts again once forcing
    // ends.
    return State().enabled || State().forced;
}
void LogSettings::SetForced(bool forced) {
    State().forced = forced;
}
bool LogSettings::IsForced() {
    return State().forced;
}
void LogSettings::SetSink(std::function<void(const LogLine&)> sink) {
    State().sink = std::move(sink);
}

void LogSettings::Write(LogLevel level, std::string_view message) {
    if (!IsEnabled())
        return;
    LogState& state = State();
    // Held while the sink runs, so lines from different threads do not mix. A sink must not log,
    // since that would lock the same mutex again.
    std::lock_guard lock(state.mutex);
    LogLine line{level, std::string(message)};
    if (state.sink) {
        state.sink(line);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::cerr << prefix << line.text << '\n';
}

// Saves the sink it replaces and restores it at the end, so nested captures must end in reverse
// order. Meanwhile lines reach only the innermost capture.
LogCapture::LogCapture() : previous(State().sink) {
    LogSettings::SetSink([this](const LogLine& line) { lines.push_back(line); });
}
LogCapture::~LogCapture() {
    LogSettings::SetSink(previous);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const LogLine& line : lines)
        if (line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace engine
