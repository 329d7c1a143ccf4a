#pragma once
// Turns a plain on/off into a transition: a change can wait for a delay (in
// game time), and a subclass reports when an animated activation or
// deactivation has ended. A hub is told of its children's deactivation ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace UniActivation {

class ActivationControllerHub;

class ActivationControllerBase : public engine::Behaviour {
public:
    ActivationControllerBase() = default;
    // A copy keeps the settings and the state, and starts its transitions anew.
    ActivationControllerBase(const ActivationControllerBase& other)
        : engine::Behaviour(other), active(other.active), activeDelay(other.activeDelay),
          deactiveDelay(other.deactiveDelay) {}

    engine::Event<ActivationControllerBase*> onActiveChange;
    engine::Event<ActivationControllerBase*> onDeactivationEnd;
    engine::Event<ActivationControllerBase*> onActivationEnd;

    bool active = false; // the initial state, applied at creation
    float activeDelay = 0.0f;
    float deactiveDelay = 0.0f;

    bool Active() const { return active; }
    // Ignored when it equals the current state, except for the first one. A
    // new change cancels only a pending change of its own kind.
    void SetActive(bool value);
    bool ActivationInProgress() const { return activationInProgress; }
    void SetActivationControllerHub(ActivationControllerHub* hub);

    void Awake() override;

protected:
    virtual void OnActiveChange() = 0;
    virtual void OnActivationEnd() {}
    virtual void OnDeactivationEnd() {}
    virtual void OnCreated() {}

    void NotifyRuntimeActivationEnd();
    void NotifyRuntimeDeactivationEnd();

private:
    friend class ActivationControllerHub;
    void ApplyActivation();
    void ApplyDeactivation();

    bool activationInProgress = false;
    bool firstActive = true;
    engine::Ref<ActivationControllerHub> activationControllerHub;
};

} // namespace UniActivation
