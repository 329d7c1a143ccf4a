/*
 * Holds the on/off state and keeps it in step with the check graphic and the group. Clicks and
 * both setters end in Set, which lets the group veto or spread a change before the graphic fades
 * and the event is raised. Enabling joins the group and disabling leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (on == value)
        return;
    ToggleGroup* owner = groupRef.get();
    bool grouped = owner && owner->isActiveAndEnabled() && isActiveAndEnabled();
    // Changed before the group is asked: siblings being turned off call AnyTogglesOn, and must
    // find this one already on to be let go.
    on = value;
    if (grouped) {
        if (!on && !owner->allowSwitchOff && !owner->AnyTogglesOn()) {
            // The last one on in a strict group stays on: no change, no event.
            on = true;
            return;
        }
        if (on)
            owner->NotifyToggleOn(this, notify);
    }
    ShowCheck(toggleTransition == ToggleTransition::None);
    if (notify)
        onValueChanged.Invoke(on);
}

void Toggle::ShowCheck(bool instant) {
    if (Graphic* check = graphic.get())
        check->CrossFadeAlpha(on ? 1.0f : 0.0f, instant || !IsLive() ? 0.0f : 0.1f, true);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = groupRef.get())
        old->UnregisterToggle(this);
    groupRef = value;
    // When not live, joining is left to OnEnable.
    if (!value || !IsLive())
        return;
    value->RegisterToggle(this);
    if (on && value->isActiveAndEnabled())
        value->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!on);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* owner = groupRef.get()) {
        owner->RegisterToggle(this);
        if (on && owner->isActiveAndEnabled())
            owner->NotifyToggleOn(this);
    }
    // Snaps the graphic to the state without a fade.
    ShowCheck(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* owner = groupRef.get())
        owner->UnregisterToggle(this);
    Selectable::OnDisable();
}

} // namespace engine
