#pragma once
// A swipe or movement direction. The values are part of the interface.
#include "helpers/EnumNames.h"

namespace helpers {

enum class EDirection { Up = 0, Down = 1, Right = 2, Left = 3, None = 4 };

template <> struct EnumNames<EDirection> {
    static constexpr std::array<std::pair<EDirection, std::string_view>, 5> table{{
        {EDirection::Up, "Up"},
        {EDirection::Down, "Down"},
        {EDirection::Right, "Right"},
        {EDirection::Left, "Left"},
        {EDirection::None, "None"},
    }};
};

} // namespace helpers
