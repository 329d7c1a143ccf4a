#pragma once
// Forwards pointer events on its object to listeners bound by event type.
// It receives every event type, so events do not bubble past it. A copy
// (Instantiate) keeps the entries but none of their listeners.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

#include <deque>

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        ControlEvent<PointerEventData&> callback;
    };

    EventTrigger();
    EventTrigger(const EventTrigger& other) = default;

    // Entries keep their address (listeners live inside them).
    std::deque<Entry> triggers;
    // The entry for a type, added when missing.
    ControlEvent<PointerEventData&>& Callback(EventTriggerType type);

    void OnPointerEnter(PointerEventData& eventData) override { Send(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Send(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Send(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Send(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Send(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Send(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Send(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Send(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Send(EventTriggerType::EndDrag, eventData); }
    void OnScroll(PointerEventData& eventData) override { Send(EventTriggerType::Scroll, eventData); }
    void OnSelect(PointerEventData& eventData) override { Send(EventTriggerType::Select, eventData); }
    void OnDeselect(PointerEventData& eventData) override { Send(EventTriggerType::Deselect, eventData); }

private:
    void Send(EventTriggerType type, PointerEventData& eventData);
};

} // namespace engine
