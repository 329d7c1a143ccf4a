#pragma once
// An on/off control: a click flips isOn, its graphic (the check mark) shows
// while on, and onValueChanged is raised with the new value whenever the
// value changes. In a group, turning one on turns the others off, and the
// last one on stays on unless the group allows switching all off.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    Toggle() = default;
    Toggle(const Toggle& other) = default;

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    // Shown while on.
    Ref<Graphic> graphic;
    ControlEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return groupRef.get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowCheck(bool instant);

    bool on = true;
    Ref<ToggleGroup> groupRef;
};

} // namespace engine
