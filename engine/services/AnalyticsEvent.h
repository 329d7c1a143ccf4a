#pragma once
// One logged analytics event: a name with one string parameter.
#include <string>

namespace engine {

struct AnalyticsEvent {
    std::string event;
    std::string param;
    std::string value;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

} // namespace engine
