/*
 * Turns SetActive requests into applied state changes, at once or through a delayed Invoke, and
 * then informs the subclass hook before the event listeners. Ends of transitions come back through
 * the two Notify methods.
 */
#include "framework/support/activation/ActivationControllerBase.h"

#include "framework/support/activation/ActivationControllerHub.h"

namespace UniActivation {

namespace {
const std::string ACTIVATE = "ApplyActivation";
const std::string DEACTIVATE = "ApplyDeactivation";
} // namespace

void ActivationControllerBase::SetActivationControllerHub(ActivationControllerHub* hub) {
    activationControllerHub = hub;
}

void ActivationControllerBase::Awake() {
    OnCreated();
    SetActive(active);
}

void ActivationControllerBase::SetActive(bool value) {
    // The first request passes even when it equals the state, which lets Awake apply the initial
    // one. Later, active changes only on application, so repeating a request that is still waiting
    // gets through and restarts its delay.
    if (!firstActive && value == active)
        return;
    firstActive = false;
    const std::string& name = value ? ACTIVATE : DEACTIVATE;
    const float delay = value ? activeDelay : deactiveDelay;
    CancelInvoke(name);
    if (delay <= 0.0f) {
        value ? ApplyActivation() : ApplyDeactivation();
        return;
    }
    Invoke(name, delay, [this, value] { value ? ApplyActivation() : ApplyDeactivation(); });
}

void ActivationControllerBase::ApplyActivation() {
    activationInProgress = true;
    active = true;
    OnActiveChange();
    onActiveChange.Raise(this);
}

void ActivationControllerBase::ApplyDeactivation() {
    active = false;
    OnActiveChange();
    onActiveChange.Raise(this);
}

void ActivationControllerBase::NotifyRuntimeActivationEnd() {
    activationInProgress = false;
    OnActivationEnd();
    onActivationEnd.Raise(this);
}

void ActivationControllerBase::NotifyRuntimeDeactivationEnd() {
    // The hub hears of the end before this controller's own hook runs, which may switch its object
    // off.
    if (ActivationControllerHub* hub = activationControllerHub.get())
        hub->NotifyRuntimeChildDeactivationEnd();
    OnDeactivationEnd();
    onDeactivationEnd.Raise(this);
}

} // namespace UniActivation
