/*
 * Keeps the list of member toggles and switches the others off when one goes on. Toggle::Set calls
 * NotifyToggleOn, which calls Set(false) on the rest; those calls come back to AnyTogglesOn, so
 * the new toggle must already be on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const Ref<Toggle>& known : toggles)
        if (known.get() == toggle)
            return;
    toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also clears out references whose toggle is gone.
    std::erase_if(toggles, [toggle](const Ref<Toggle>& known) { return !known || known.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& ref : toggles)
        if (Toggle* toggle = ref.get(); toggle && toggle->isOn())
            on.push_back(toggle);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& ref : toggles)
        if (Toggle* toggle = ref.get(); toggle && toggle->isOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy, because Set can run listeners that register or unregister members during
    // the loop.
    std::vector<Ref<Toggle>> members = toggles;
    for (const Ref<Toggle>& ref : members) {
        Toggle* other = ref.get();
        if (!other || other == toggle)
            continue;
        other->Set(false, sendCallback);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allowed = allowSwitchOff;
    // Lifted for the loop, since otherwise Set would refuse to turn off the last toggle.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> members = toggles;
    for (const Ref<Toggle>& ref : members)
        if (Toggle* toggle = ref.get())
            toggle->Set(false, sendCallback);
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (Toggle* first = GetFirstActiveToggle()) {
        // The first one on in registration order wins.
        NotifyToggleOn(first);
        return;
    }
    if (!allowSwitchOff && !toggles.empty())
        if (Toggle* toggle = toggles.front().get())
            toggle->SetIsOn(true);
}

} // namespace engine
