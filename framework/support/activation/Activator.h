#pragma once
// Keeps one of its groups selected by index: the selected group is activated,
// every other one deactivated (sparing what the selected one turns on). An
// index outside the list selects no group. With animateIndex the index follows
// floor(animatedIndex) after each frame's updates.
#include "framework/support/activation/ActivationGroup.h"

#include "engine/core/Behaviour.h"

#include <vector>

namespace UniActivation {

class Activator : public engine::Behaviour {
public:
    int selectedIndex = 0;
    bool animateIndex = false;
    float animatedIndex = 0.0f;
    std::vector<ActivationGroup> activationGroups;

    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int value);
    void ForceActive(int index);
    void ForceReset();
    void ForceUpdate();

    void Awake() override;
    void Start() override { ForceUpdate(); }
    void LateUpdate() override { ForceUpdate(); }

private:
    int Clamped(int value) const;
    void UpdateActivation(int index);
};

} // namespace UniActivation
