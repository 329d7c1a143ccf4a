/*
 * Finds or appends the entry for an event type and, on delivery, invokes each entry whose type
 * matches, in list order.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::EventTrigger() {
    SetReceivesFrameCallbacks(false);
}

ControlEvent<PointerEventData&>& EventTrigger::Callback(EventTriggerType type) {
    for (Entry& entry : triggers)
        if (entry.eventID == type)
            return entry.callback;
    // Appending to a deque leaves earlier references to its entries valid.
    triggers.push_back(Entry{type, {}});
    return triggers.back().callback;
}

void EventTrigger::Send(EventTriggerType type, PointerEventData& eventData) {
    // By index: a listener may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type)
            triggers[i].callback.Invoke(eventData);
}

} // namespace engine
