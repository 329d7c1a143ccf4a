/*
 * Maps an index to group switches. SetSelectedIndex acts on a change of index, ForceReset
 * reapplies the current one, and the animated index feeds in through ForceUpdate.
 */
#include "framework/support/activation/Activator.h"

#include <cmath>

namespace UniActivation {

void Activator::Awake() {
    selectedIndex = Clamped(selectedIndex);
    ForceUpdate();
}

// As the common engines clamp: the lower bound first, so an empty list gives -1.
int Activator::Clamped(int value) const {
    // With three groups last is 2, so 7 becomes 2 and -4 becomes 0.
    const int last = static_cast<int>(activationGroups.size()) - 1;
    if (value < 0)
        return 0 > last ? last : 0;
    return value > last ? last : value;
}

void Activator::SetSelectedIndex(int value) {
    if (Clamped(value) == selectedIndex)
        return;
    selectedIndex = value;
    UpdateActivation(value);
}

// The selected group goes on first and is then handed to the others, so that items they share are
// spared. Without a valid index nothing is spared.
void Activator::UpdateActivation(int index) {
    const int count = static_cast<int>(activationGroups.size());
    const ActivationGroup* selected = nullptr;
    if (index >= 0 && index < count) {
        selected = &activationGroups[static_cast<std::size_t>(index)];
        selected->Activate(true, nullptr);
    }
    for (int i = 0; i < count; ++i)
        if (i != index)
            activationGroups[static_cast<std::size_t>(i)].Activate(false, selected);
}

// Leaves selectedIndex and the other groups as they are.
void Activator::ForceActive(int index) {
    if (index >= 0 && index < static_cast<int>(activationGroups.size()))
        activationGroups[static_cast<std::size_t>(index)].Activate(true, nullptr);
}

// The first pass spares nothing, so even the selected group's items go off before they come back
// on.
void Activator::ForceReset() {
    for (const ActivationGroup& group : activationGroups)
        group.Activate(false, nullptr);
    UpdateActivation(selectedIndex);
}

void Activator::ForceUpdate() {
    // Floor rounds down below zero too: 2.9 gives 2 and -0.5 gives -1.
    if (animateIndex)
        SetSelectedIndex(static_cast<int>(std::floor(animatedIndex)));
}

} // namespace UniActivation
