/*
 * Keeps the registered controllers in a list that is sorted lazily: a registration or a reported
 * priority change only raises a dirty flag, and the next Update sorts before it runs the
 * controllers. The static entry points forward to the one claimed instance and do nothing while
 * there is none.
 */
#include "framework/input/TouchControllerScheduler.h"

#include "framework/input/TouchButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticInstance.h"

#include <algorithm>

namespace UniButton {

void TouchControllerScheduler::Awake() {
    engine::ClaimInstance(ms_oInstance, this, engine::InstancePolicy::FirstStaysLogged);
}

bool TouchControllerScheduler::TryToRegister(TouchButtonController* controller) {
    TouchControllerScheduler* scheduler = ms_oInstance.get();
    // False means nothing was recorded, so no scheduler will update this controller.
    if (!scheduler || !controller)
        return false;
    scheduler->Register(controller);
    return true;
}

bool TouchControllerScheduler::TryToUnregister(TouchButtonController* controller) {
    TouchControllerScheduler* scheduler = ms_oInstance.get();
    if (!scheduler || !controller)
        return false;
    scheduler->Unregister(controller);
    return true;
}

void TouchControllerScheduler::OnUpdateSorting(TouchButtonController* controller) {
    if (TouchControllerScheduler* scheduler = ms_oInstance.get(); scheduler && controller)
        scheduler->SetSortingDirty();
}

void TouchControllerScheduler::Update() {
    if (isSortingDirty)
        SortTouchControllers();
    UpdateControllers();
}

void TouchControllerScheduler::Register(TouchButtonController* controller) {
    touchControllersSortedByPriorities.emplace_back(controller);
    SetSortingDirty();
}

void TouchControllerScheduler::Unregister(TouchButtonController* controller) {
    auto& list = touchControllersSortedByPriorities;
    // Takes out one entry at most; erasing keeps the order of the rest, so no new sort is needed.
    auto it = std::find_if(list.begin(), list.end(), [controller](const auto& ref) { return ref == controller; });
    if (it != list.end())
        list.erase(it);
}

void TouchControllerScheduler::SortTouchControllers() {
    // Stable, so equal priorities keep their registration order.
    std::stable_sort(touchControllersSortedByPriorities.begin(), touchControllersSortedByPriorities.end(),
                     [](const auto& a, const auto& b) {
                         // Empty refs go last and compare equal to each other, which keeps the
                         // ordering strict, as stable_sort requires, and keeps them from being
                         // dereferenced below.
                         if (!a || !b)
                             return static_cast<bool>(a) && !b;
                         return CompareTouchController(*a, *b) < 0;
                     });
    isSortingDirty = false;
}

void TouchControllerScheduler::UpdateControllers() {
    // A copy: a controller's listeners may create or destroy objects.
    const auto controllers = touchControllersSortedByPriorities;
    // Each ref is resolved just before its turn, so a controller destroyed by an earlier one is
    // skipped; one registered during the pass waits for the next frame.
    for (const auto& ref : controllers)
        if (TouchButtonController* controller = ref.get(); controller && controller->gameObject()->activeInHierarchy())
            controller->UpdateController();
}

// Negative puts a first. Layer 2 with order 0 runs before layer 1 with order 50: the order counts
// only within one layer.
int TouchControllerScheduler::CompareTouchController(const TouchButtonController& a, const TouchButtonController& b) {
    if (a.TouchSortingLayerID() != b.TouchSortingLayerID())
        return a.TouchSortingLayerID() > b.TouchSortingLayerID() ? -1 : 1;
    if (a.TouchSortingOrder() != b.TouchSortingOrder())
        return a.TouchSortingOrder() > b.TouchSortingOrder() ? -1 : 1;
    return 0;
}

} // namespace UniButton
