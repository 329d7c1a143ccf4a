#pragma once
// The name table of an enumeration, for ToEnum and log lines. Specialise it
// beside the enumeration with a `table` of {value, name} pairs.
#include <array>
#include <string_view>
#include <utility>

namespace helpers {

template <class E> struct EnumNames;

// The member's name, or "" for a value the table does not list.
template <class E> std::string_view EnumName(E value) {
    for (const auto& [member, name] : EnumNames<E>::table)
        if (member == value)
            return name;
    return {};
}

} // namespace helpers
