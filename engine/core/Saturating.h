#pragma once
// Whole-number arithmetic on counters and levels read from the store, which
// may hold any int: the result stops at the end of the range instead of
// wrapping to the other end.
#include <limits>

namespace engine {

inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

inline int SaturatingMul(int a, int b) {
    int product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return product;
}

} // namespace engine
