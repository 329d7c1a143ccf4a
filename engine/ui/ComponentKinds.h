#pragma once
// Which UI roles a component's type plays (rect transform, graphic, canvas
// group, mask, layout element, event handler...), worked out once per type
// and remembered for the process (a type's roles never change). The UI walks
// many components every frame; asking dynamic_cast for every role of every
// component was most of its cost.
#include <cstdint>

namespace engine {

class Component;
class GameObject;

class ComponentKinds {
public:
    enum Kind : std::uint32_t {
        GRAPHIC = 1u << 0,
        CANVAS_GROUP = 1u << 1,
        MASK = 1u << 2,
        RECT_MASK = 1u << 3,
        RAYCAST_FILTER = 1u << 4,
        LAYOUT_ELEMENT = 1u << 5,
        LAYOUT_CONTROLLER = 1u << 6,
        LAYOUT_SELF_CONTROLLER = 1u << 7,
        RECT_TRANSFORM = 1u << 8,
        // One bit per EventTriggerType from here on.
        FIRST_HANDLER = 1u << 9,
        CANVAS = 1u << 29,
        CANVAS_SCALER = 1u << 30,
        BEHAVIOUR = 1u << 31,
    };

    // The roles of the component's dynamic type.
    static std::uint32_t Of(const Component& component);
    static std::uint32_t HandlerBit(int eventType) { return FIRST_HANDLER << eventType; }
    // The object's first component playing the role that is not being
    // destroyed (what GetComponent answers, without a dynamic_cast per
    // component), or null.
    static Component* First(const GameObject& object, Kind kind);

private:
    static std::uint32_t Compute(const Component& component);
};

} // namespace engine
