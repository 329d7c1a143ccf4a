#pragma once
// Which controllers use which touch index (finger id or mouse button index:
// one number space), shared or exclusively. Optional: without one in the
// scene nothing is exclusive, nothing is recorded and nothing is cancelled.
#include "framework/input/MultiValueDictionary.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace UniButton {

class TouchButtonController;

class TouchUsageManager : public engine::Behaviour {
public:
    using ControllerRef = engine::Ref<TouchButtonController>;

    static void StartUseTouch(int fingerId, TouchButtonController* caller, bool exclusively);
    static void StopUseTouch(int fingerId, TouchButtonController* caller);
    // Any controller, the caller included.
    static bool IsTouchUsedExclusively(int fingerId);
    // Cancels the other users of the index; with onlyThoseWithLesserPriority,
    // only those whose sorting order is greater than the caller's.
    static void CancelOtherUsedTouches(int fingerId, TouchButtonController* caller, bool onlyThoseWithLesserPriority);

    void Awake() override;

private:
    static inline engine::Ref<TouchUsageManager> ms_oInstance;

    MultiValueDictionary<int, ControllerRef> usedTouches;
    MultiValueDictionary<int, ControllerRef> usedExclusivelyTouches;
};

} // namespace UniButton
