#pragma once
// A component type known at run time: its name, how to make one and how to
// copy one. `ComponentType::Of<T>()` gives the one description of T; every
// component knows its own (Component::Type()), so code can add or copy
// components whose type it only holds as a value.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

class Component;

class ComponentType {
public:
    template <class T> static const ComponentType& Of();

    std::type_index id() const { return typeId; }
    // The type's name for log lines ("engine::Camera").
    const std::string& name() const;
    bool CanCreate() const { return create != nullptr; }
    bool CanCopy() const { return copy != nullptr; }
    // True when `component` is of this type or of a type derived from it.
    bool Matches(const Component& component) const { return matches(component); }

    // A new component of this type (empty when it has no default constructor).
    std::unique_ptr<Component> Create() const;
    // A copy of `source`, which must be of exactly this type (empty when the
    // type cannot be copied).
    std::unique_ptr<Component> Copy(const Component& source) const;

    friend bool operator==(const ComponentType& a, const ComponentType& b) { return &a == &b; }

private:
    using Factory = std::unique_ptr<Component> (*)();
    using Copier = std::unique_ptr<Component> (*)(const Component&);
    using Matcher = bool (*)(const Component&);
    ComponentType(const std::type_info& info, Factory create, Copier copy, Matcher matches)
        : typeId(info), create(create), copy(copy), matches(matches) {}

    std::type_index typeId;
    Factory create;
    Copier copy;
    Matcher matches;
    mutable std::string typeName;
};

template <class T> const ComponentType& ComponentType::Of() {
    static_assert(std::is_base_of_v<Component, T>);
    constexpr bool makeable = std::is_default_constructible_v<T> && !std::is_abstract_v<T>;
    constexpr bool copyable = std::is_copy_constructible_v<T> && !std::is_abstract_v<T>;
    Factory create = nullptr;
    Copier copy = nullptr;
    if constexpr (makeable)
        create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    if constexpr (copyable)
        copy = [](const Component& source) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(source));
        };
    static const ComponentType type(typeid(T), create, copy,
                                    [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    return type;
}

} // namespace engine
