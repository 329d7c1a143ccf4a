#pragma once
// Up: the down objects off, then the up objects on; down the other way round.
// Empty entries are skipped.
#include "framework/input/ButtonRenderer.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace UniButton {

class ButtonRenderer_ObjectActivation : public ButtonRenderer {
public:
    std::vector<engine::Ref<engine::GameObject>> activateOnUp;
    std::vector<engine::Ref<engine::GameObject>> activateOnDown;

protected:
    void SetUp() override {
        Activate(activateOnDown, false);
        Activate(activateOnUp, true);
    }
    void SetDown() override {
        Activate(activateOnUp, false);
        Activate(activateOnDown, true);
    }

private:
    static void Activate(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
        for (const auto& object : objects)
            if (object)
                object->SetActive(active);
    }
};

} // namespace UniButton
