#pragma once
// Sends one pointer event to the handlers on an object. The event system
// uses it, and code may use it to drive UI elements as a real pointer would.
// Handlers are the active and enabled behaviours implementing the event's
// interface; an exception escaping a handler is logged and swallowed.
#include "engine/ui/EventHandlers.h"

namespace engine {

class GameObject;

class ExecuteEvents {
public:
    // Calls every handler of `type` on `target`; true when there was one.
    static bool Execute(GameObject* target, PointerEventData& eventData, EventTriggerType type);
    // Sends to the first object from `root` upwards that handles `type`;
    // answers that object (null when none).
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& eventData, EventTriggerType type);
    // The first object from `root` upwards that handles `type`.
    static GameObject* GetEventHandler(GameObject* root, EventTriggerType type);
    static bool CanHandleEvent(const GameObject* object, EventTriggerType type);
};

} // namespace engine
