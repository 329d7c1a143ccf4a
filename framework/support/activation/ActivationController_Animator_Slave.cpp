/*
 * Ties the object's on/off state to this controller's own state, with the switch-off held back
 * while the master is activating.
 */
#include "framework/support/activation/ActivationController_Animator_Slave.h"

#include "engine/core/GameObject.h"

namespace UniActivation {

void ActivationController_Animator_Slave::Awake() {
    // The handler reads active when the master's activation ends, so it applies whatever was
    // requested last.
    if (ActivationControllerBase* m = master.get())
        listening =
            m->onActivationEnd.Subscribe([this](ActivationControllerBase*) { gameObject()->SetActive(active); });
}

void ActivationController_Animator_Slave::OnActiveChange() {
    if (active)
        gameObject()->SetActive(true);
    else if (!(master && master->ActivationInProgress()))
        gameObject()->SetActive(false);
}

} // namespace UniActivation
