#pragma once
// Updates the registered touch controllers once per frame in priority order
// (layer id, then sorting order, both descending), so a controller with a
// higher priority sees a new finger first. Controllers on inactive objects
// are skipped but stay registered; a controller's own enabled flag is not
// consulted. Optional: without one each controller updates itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace UniButton {

class TouchButtonController;

class TouchControllerScheduler : public engine::Behaviour {
public:
    static bool TryToRegister(TouchButtonController* controller);
    static bool TryToUnregister(TouchButtonController* controller);
    static void OnUpdateSorting(TouchButtonController* controller);

    void Awake() override;
    void Update() override;

private:
    void Register(TouchButtonController* controller);
    void Unregister(TouchButtonController* controller);
    void SetSortingDirty() { isSortingDirty = true; }
    void SortTouchControllers();
    void UpdateControllers();
    static int CompareTouchController(const TouchButtonController& a, const TouchButtonController& b);

    static inline engine::Ref<TouchControllerScheduler> ms_oInstance;

    std::vector<engine::Ref<TouchButtonController>> touchControllersSortedByPriorities;
    bool isSortingDirty = false;
};

} // namespace UniButton
