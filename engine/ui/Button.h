#pragma once
// A control that raises onClick when clicked with the left button while
// interactable. onClick has persistent listeners (bound by the scene) and
// run-time ones; a copy of a button (Instantiate) starts with none.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) = default;

    ControlEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
