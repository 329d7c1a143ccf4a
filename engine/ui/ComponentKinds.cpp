/*
 * Works out a bit mask of UI roles from a component's dynamic type and finds components by it.
 * Compute runs the full set of casts, Of puts a per-type memo in front of it, and First scans an
 * object's components through Of, so a repeated lookup does not pay for the casts again.
 */
#include "engine/ui/ComponentKinds.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeMemo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The pointer form answers null instead of throwing, and it also reaches interfaces that sit
// beside Component in the inheritance, such as the event handlers.
template <class T> bool Is(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}

} // namespace

std::uint32_t ComponentKinds::Compute(const Component& c) {
    std::uint32_t kinds = 0;
    if (Is<Graphic>(c))
        kinds |= GRAPHIC;
    if (Is<CanvasGroup>(c))
        kinds |= CANVAS_GROUP;
    if (Is<Mask>(c))
        kinds |= MASK;
    if (Is<RectMask2D>(c))
        kinds |= RECT_MASK;
    if (Is<ICanvasRaycastFilter>(c))
        kinds |= RAYCAST_FILTER;
    if (Is<ILayoutElement>(c))
        kinds |= LAYOUT_ELEMENT;
    if (Is<ILayoutController>(c))
        kinds |= LAYOUT_CONTROLLER;
    if (Is<ILayoutSelfController>(c))
        kinds |= LAYOUT_SELF_CONTROLLER;
    if (Is<RectTransform>(c))
        kinds |= RECT_TRANSFORM;
    if (Is<Behaviour>(c))
        kinds |= BEHAVIOUR;
    if (Is<Canvas>(c))
        kinds |= CANVAS;
    if (Is<CanvasScaler>(c))
        kinds |= CANVAS_SCALER;
    // The position in this array picks the bit, so the order must match EventTriggerType: Scroll
    // is 9 in both and gives bit 18. An entry put in the middle shifts the bits of those after it.
    const bool handlers[] = {
        Is<IPointerEnterHandler>(c), Is<IPointerExitHandler>(c),  Is<IPointerDownHandler>(c),
        Is<IPointerUpHandler>(c),    Is<IPointerClickHandler>(c), Is<IInitializePotentialDragHandler>(c),
        Is<IBeginDragHandler>(c),    Is<IDragHandler>(c),         Is<IEndDragHandler>(c),
        Is<IScrollHandler>(c),       Is<ISelectHandler>(c),       Is<IDeselectHandler>(c)};
    for (int i = 0; i < static_cast<int>(sizeof(handlers) / sizeof(handlers[0])); ++i)
        if (handlers[i])
            kinds |= HandlerBit(i);
    return kinds;
}

std::uint32_t ComponentKinds::Of(const Component& component) {
    // The UI asks this for every component it walks, several times a frame.
    static constinit TypeMemo memo([](const Component& c) -> std::intptr_t { return Compute(c); });
    // The memo holds a signed integer; the cast back keeps the low 32 bits, so BEHAVIOUR in bit 31
    // survives.
    return static_cast<std::uint32_t>(memo.Of(component));
}

Component* ComponentKinds::First(const GameObject& object, Kind kind) {
    for (const auto& owned : object.Components())
        if ((Of(*owned) & kind) && !owned->IsDestroyRequested())
            return owned.get();
    return nullptr;
}

} // namespace engine
