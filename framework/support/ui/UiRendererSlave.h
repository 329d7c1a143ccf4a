#pragma once
// Copies a master UI element's colour onto its own after every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace UniUI {

class UiRendererSlave : public engine::Behaviour {
public:
    engine::Ref<engine::Graphic> master;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Graphic> slave;
};

} // namespace UniUI
