#pragma once
// A memo from a component's dynamic type to a word worked out once from a
// component of that type (whether it is a T and where its T part lies, which
// UI roles it plays...). A type's answer never changes, so entries are never
// dropped. A lookup is a hash of the type's identity and, almost always, one
// compare. Keyed by typeid of the complete object, never by Type(): the
// answer must be the one dynamic_cast gives for that very object. Main thread
// only, like all component access.
#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

class TypeMemo {
public:
    using Learn = std::intptr_t (*)(const Component&);

    constexpr explicit TypeMemo(Learn learn) : learn(learn) {}
    TypeMemo(const TypeMemo&) = delete;
    TypeMemo& operator=(const TypeMemo&) = delete;

    std::intptr_t Of(const Component& component) {
        const std::type_info* type = &typeid(component);
        const Entry& entry = slots[Home(type, mask)];
        return entry.type == type ? entry.value : Miss(component, type);
    }

private:
    struct Entry {
        const std::type_info* type; // null: an empty slot
        std::intptr_t value;
    };
    static std::size_t Home(const std::type_info* type, std::size_t mask) {
        // Type infos lie packed a few words apart: a multiply spreads
        // neighbours over the table, where low address bits kept clustering
        // them into long probe runs.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 40) & mask;
    }
    std::intptr_t Miss(const Component& component, const std::type_info* type);
    static void Place(Entry* table, std::size_t mask, const Entry& entry);

    // The table before its first entry: one empty slot, never written.
    static inline Entry none[1] = {};

    Learn learn;
    Entry* slots = none;
    std::size_t mask = 0;
    std::size_t used = 0;
};

} // namespace engine
