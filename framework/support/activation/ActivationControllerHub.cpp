/*
 * Passes its own state on to its child controllers and counts their deactivation reports to find
 * its own end.
 */
#include "framework/support/activation/ActivationControllerHub.h"

#include "engine/core/GameObject.h"

namespace UniActivation {

void ActivationControllerHub::OnCreated() {
    for (const auto& child : controllers)
        if (child)
            child->SetActivationControllerHub(this);
}

void ActivationControllerHub::OnActiveChange() {
    if (active && controlObjectActivation)
        gameObject()->SetActive(true);
    activatedChildrenCount = 0;
    // Walks a copy, because switching a child runs handlers that may edit the list.
    const auto children = controllers;
    for (const auto& ref : children)
        if (ActivationControllerBase* child = ref.get()) {
            ++activatedChildrenCount;
            child->SetActive(active);
        }
}

void ActivationControllerHub::NotifyRuntimeChildDeactivationEnd() {
    // Once three children are counted, two reports leave 2 and 1, and the third ends the hub's
    // deactivation.
    if (--activatedChildrenCount <= 0)
        NotifyRuntimeDeactivationEnd();
}

void ActivationControllerHub::OnDeactivationEnd() {
    if (controlObjectActivation)
        gameObject()->SetActive(false);
}

} // namespace UniActivation
