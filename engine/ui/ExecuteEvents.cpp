/*
 * Delivers one pointer event to the components of an object that implement the matching handler
 * interface, and finds the nearest object able to take it on the way up a hierarchy. IsLiveHandler
 * is the shared test behind both the query and the delivery, so CanHandleEvent and Execute agree
 * on what counts as a handler. Execute works from a snapshot and tests each component again just
 * before calling it. ExecuteHierarchy is GetEventHandler followed by Execute on the object found.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ComponentKinds.h"

#include <exception>
#include <vector>

namespace engine {
namespace {

// A failed dynamic_cast gives null and so false. An event type without a case here ends at the
// final return and has no handlers at all, so a new type needs a case both here and in Call.
bool Handles(Component* component, EventTriggerType type) {
    switch (type) {
    case EventTriggerType::PointerEnter:
        return dynamic_cast<IPointerEnterHandler*>(component);
    case EventTriggerType::PointerExit:
        return dynamic_cast<IPointerExitHandler*>(component);
    case EventTriggerType::PointerDown:
        return dynamic_cast<IPointerDownHandler*>(component);
    case EventTriggerType::PointerUp:
        return dynamic_cast<IPointerUpHandler*>(component);
    case EventTriggerType::PointerClick:
        return dynamic_cast<IPointerClickHandler*>(component);
    case EventTriggerType::InitializePotentialDrag:
        return dynamic_cast<IInitializePotentialDragHandler*>(component);
    case EventTriggerType::BeginDrag:
        return dynamic_cast<IBeginDragHandler*>(component);
    case EventTriggerType::Drag:
        return dynamic_cast<IDragHandler*>(component);
    case EventTriggerType::EndDrag:
        return dynamic_cast<IEndDragHandler*>(component);
    case EventTriggerType::Scroll:
        return dynamic_cast<IScrollHandler*>(component);
    case EventTriggerType::Select:
        return dynamic_cast<ISelectHandler*>(component);
    case EventTriggerType::Deselect:
        return dynamic_cast<IDeselectHandler*>(component);
    }
    return false;
}

// Precondition: Handles is true for the same component and type, because the cast result is
// dereferenced directly. Execute meets it through IsLiveHandler.
void Call(Component* component, PointerEventData& data, EventTriggerType type) {
    switch (type) {
    case EventTriggerType::PointerEnter:
        return dynamic_cast<IPointerEnterHandler*>(component)->OnPointerEnter(data);
    case EventTriggerType::PointerExit:
        return dynamic_cast<IPointerExitHandler*>(component)->OnPointerExit(data);
    case EventTriggerType::PointerDown:
        return dynamic_cast<IPointerDownHandler*>(component)->OnPointerDown(data);
    case EventTriggerType::PointerUp:
        return dynamic_cast<IPointerUpHandler*>(component)->OnPointerUp(data);
    case EventTriggerType::PointerClick:
        return dynamic_cast<IPointerClickHandler*>(component)->OnPointerClick(data);
    case EventTriggerType::InitializePotentialDrag:
        return dynamic_cast<IInitializePotentialDragHandler*>(component)->OnInitializePotentialDrag(data);
    case EventTriggerType::BeginDrag:
        return dynamic_cast<IBeginDragHandler*>(component)->OnBeginDrag(data);
    case EventTriggerType::Drag:
        return dynamic_cast<IDragHandler*>(component)->OnDrag(data);
    case EventTriggerType::EndDrag:
        return dynamic_cast<IEndDragHandler*>(component)->OnEndDrag(data);
    case EventTriggerType::Scroll:
        return dynamic_cast<IScrollHandler*>(component)->OnScroll(data);
    case EventTriggerType::Select:
        return dynamic_cast<ISelectHandler*>(component)->OnSelect(data);
    case EventTriggerType::Deselect:
        return dynamic_cast<IDeselectHandler*>(component)->OnDeselect(data);
    }
}

bool IsLiveHandler(Component* component, EventTriggerType type) {
    // The event type's integer value selects the handler bit, so a component whose kind lacks that
    // bit is turned down before any cast.
    if (!(ComponentKinds::Of(*component) & ComponentKinds::HandlerBit(static_cast<int>(type))))
        return false;
    // A component that is not a Behaviour never counts, even when it implements the interface. One
    // already marked for destruction is left out while it still exists.
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    return behaviour && !behaviour->IsDestroyRequested() && behaviour->isActiveAndEnabled() && Handles(component, type);
}

} // namespace

bool ExecuteEvents::CanHandleEvent(const GameObject* object, EventTriggerType type) {
    if (!object)
        return false;
    for (const auto& component : object->Components())
        if (IsLiveHandler(component.get(), type))
            return true;
    return false;
}

bool ExecuteEvents::Execute(GameObject* target, PointerEventData& eventData, EventTriggerType type) {
    if (!target)
        return false;
    // Handlers may add or remove components, or destroy the object.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : target->Components())
        if (IsLiveHandler(component.get(), type))
            handlers.emplace_back(component.get());
    // The test is repeated because an earlier handler in this loop may have disabled or destroyed
    // a later one. Components added meanwhile are not in the snapshot and first see the next
    // event.
    for (const Ref<Component>& handler : handlers) {
        Component* component = handler.get();
        if (!component || !IsLiveHandler(component, type))
            continue;
        // The try block sits inside the loop, so a handler that throws does not keep the remaining
        // ones from being called.
        try {
            Call(component, eventData, type);
        } catch (const std::exception& error) {
            LogError(Str("Exception in ", component->TypeName(), " on '", component->name(), "': ", error.what()));
        } catch (...) {
            LogError(Str("Exception in ", component->TypeName(), " on '", component->name(), "'"));
        }
    }
    // Answers whether the snapshot held a handler, not whether a call succeeded: one handler that
    // throws still gives true.
    return !handlers.empty();
}

// The walk includes the root itself. With a click on a label that has no click handler, inside a
// button that has one, the answer is the button.
GameObject* ExecuteEvents::GetEventHandler(GameObject* root, EventTriggerType type) {
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
        if (CanHandleEvent(t->gameObject(), type))
            return t->gameObject();
    return nullptr;
}

// The receiver is chosen before anything is called, and objects above it get nothing, whatever its
// handlers do.
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, PointerEventData& eventData, EventTriggerType type) {
    GameObject* handler = GetEventHandler(root, type);
    if (handler)
        Execute(handler, eventData, type);
    return handler;
}

} // namespace engine
