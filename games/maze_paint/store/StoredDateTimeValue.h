#pragma once
// A date and time stored as text ("YYYY-MM-DD HH:MM:SS", UTC, whole seconds)
// and parsed back on read; a stored text that is no such date reads as the
// default, with a log line.
#include "games/maze_paint/store/StoredValue.h"

#include <chrono>
#include <optional>
#include <string>

namespace maze_paint {

class StoredDateTimeValue final : public StoredValue<std::chrono::system_clock::time_point> {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    StoredDateTimeValue(std::string id, DataStorage* d, TimePoint defaultValue)
        : StoredValue(std::move(id), d, defaultValue) {
        Load();
    }

    static std::string ToText(TimePoint time);
    static std::optional<TimePoint> Parse(const std::string& text);

protected:
    void Store(const std::string& key, const TimePoint& newVal) override;
    TimePoint Read(const std::string& key, const TimePoint& defaultValue) override;
};

} // namespace maze_paint
