#pragma once
// A component's text form in log lines: "object name (type name)".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>

namespace UniEditor {

inline std::string TextForm(const engine::Component& component) {
    return component.gameObject()->name + " (" + component.TypeName() + ")";
}

} // namespace UniEditor
