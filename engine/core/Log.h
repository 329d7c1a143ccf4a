#pragma once
// The engine's log. One global switch turns it off (the ad policy does at
// start); `LogSettings::SetForced(true)` (the --log option) keeps it on
// whatever the switch says. Tests capture lines with `LogCapture`.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// Concatenates its arguments with operator<< into one string.
template <class... Args> std::string Str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSettings {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // When forced, SetEnabled(false) is ignored.
    static void SetForced(bool forced);
    static bool IsForced();
    // Replaces the output (stderr by default); an empty function restores it.
    static void SetSink(std::function<void(const LogLine&)> sink);
    static void Write(LogLevel level, std::string_view message);
};

// Records every line written while it lives, enabled or not is respected.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    std::function<void(const LogLine&)> previous;
};

} // namespace engine
