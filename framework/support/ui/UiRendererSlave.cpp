/*
 * Polls the master's colour in LateUpdate and skips the copy while either graphic is missing.
 */
#include "framework/support/ui/UiRendererSlave.h"

#include "engine/core/GameObject.h"

namespace UniUI {

void UiRendererSlave::Awake() {
    slave = GetComponent<engine::Graphic>();
}

void UiRendererSlave::LateUpdate() {
    if (master && slave)
        slave->SetColor(master->color());
}

} // namespace UniUI
