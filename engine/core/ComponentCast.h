#pragma once
// dynamic_cast<T*> for components, asked of dynamic_cast once per (T,
// dynamic type) and remembered with the pointer adjustment it made: the
// same answer for derived types, interfaces reached through multiple or
// virtual inheritance, and ambiguous or non-public bases (null). The type
// lookups of GameObject run through it.
#include "engine/core/Component.h"
#include "engine/core/TypeMemo.h"

#include <cstdint>
#include <type_traits>

namespace engine {

class ComponentCast {
public:
    template <class T> static T* As(Component* component) {
        using U = std::remove_cv_t<T>;
        if constexpr (std::is_base_of_v<U, Component>) {
            return component;
        } else {
            const std::intptr_t offset = memo<U>.Of(*component);
            return offset == NOT_A ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
        }
    }

private:
    static constexpr std::intptr_t NOT_A = INTPTR_MIN;

    // The distance from the component to its T part in any complete object
    // of the component's dynamic type.
    template <class U> static std::intptr_t Learn(const Component& component) {
        const U* typed = dynamic_cast<const U*>(&component);
        return typed ? reinterpret_cast<const char*>(typed) - reinterpret_cast<const char*>(&component) : NOT_A;
    }
    template <class U> static constinit inline TypeMemo memo{&Learn<U>};
};

} // namespace engine
