#pragma once
// Drives child controllers with its own state; its deactivation ends when
// every child it switched has reported its own end (a child whose state did
// not change never reports, so the hub waits on it).
#include "framework/support/activation/ActivationControllerBase.h"

#include <vector>

namespace UniActivation {

class ActivationControllerHub : public ActivationControllerBase {
public:
    bool controlObjectActivation = true;
    std::vector<engine::Ref<ActivationControllerBase>> controllers;

    int ActivatedChildrenCount() const { return activatedChildrenCount; }
    // Counts one child's deactivation end.
    void NotifyRuntimeChildDeactivationEnd();

protected:
    void OnCreated() override;
    void OnActiveChange() override;
    void OnDeactivationEnd() override;

private:
    int activatedChildrenCount = 0;
};

} // namespace UniActivation
