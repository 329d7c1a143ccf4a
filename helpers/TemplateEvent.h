#pragma once
// Typed events with one to three arguments: the engine's control event, with
// listeners bound by the scene (persistent) and added by code (run time).
#include "engine/core/Event.h"

namespace helpers {

template <class... Args> class TemplateEvent : public engine::ControlEvent<Args...> {
    static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 3, "TemplateEvent takes one to three arguments");

public:
    TemplateEvent() = default;
};

} // namespace helpers
