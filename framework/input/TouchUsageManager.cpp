/*
 * Records the users of each touch index in two tables, one for every use and one for exclusive
 * uses only. Controllers add and remove themselves through the static calls, and cancelling walks
 * the first table and calls back into the controllers found there.
 */
#include "framework/input/TouchUsageManager.h"

#include "framework/input/TouchButtonController.h"

#include "engine/core/StaticInstance.h"

#include <vector>

namespace UniButton {

void TouchUsageManager::Awake() {
    engine::ClaimInstance(ms_oInstance, this, engine::InstancePolicy::FirstStaysLogged);
}

void TouchUsageManager::StartUseTouch(int fingerId, TouchButtonController* caller, bool exclusively) {
    TouchUsageManager* manager = ms_oInstance.get();
    if (!manager || !caller)
        return;
    manager->usedTouches.Add(fingerId, ControllerRef(caller));
    // An exclusive use is entered in both tables, so it blocks others through this one and can
    // still be found for cancelling through usedTouches.
    if (exclusively)
        manager->usedExclusivelyTouches.Add(fingerId, ControllerRef(caller));
}

void TouchUsageManager::StopUseTouch(int fingerId, TouchButtonController* caller) {
    TouchUsageManager* manager = ms_oInstance.get();
    if (!manager || !caller)
        return;
    // Removed from both tables, so the caller need not say how it took the touch.
    manager->usedTouches.Remove(fingerId, ControllerRef(caller));
    manager->usedExclusivelyTouches.Remove(fingerId, ControllerRef(caller));
}

bool TouchUsageManager::IsTouchUsedExclusively(int fingerId) {
    const TouchUsageManager* manager = ms_oInstance.get();
    // One exclusive user is enough to make the index count as taken.
    return manager && manager->usedExclusivelyTouches.ContainsKey(fingerId);
}

void TouchUsageManager::CancelOtherUsedTouches(int fingerId, TouchButtonController* caller,
                                               bool onlyThoseWithLesserPriority) {
    const TouchUsageManager* manager = ms_oInstance.get();
    if (!manager || !caller)
        return;
    MultiValueDictionary<int, ControllerRef>::SetPtr users;
    if (!manager->usedTouches.TryGetValue(fingerId, users))
        return;
    // Cancelling removes the controller from the set: walk a copy.
    const std::vector<ControllerRef> copy = users->Values();
    for (const ControllerRef& user : copy) {
        // Resolved at each step, since cancelling one user may have destroyed another that is
        // still in the copy.
        TouchButtonController* controller = user.get();
        if (!controller || controller == caller)
            continue;
        if (!onlyThoseWithLesserPriority || controller->TouchSortingOrder() > caller->TouchSortingOrder())
            controller->CancelTouch();
    }
}

} // namespace UniButton
