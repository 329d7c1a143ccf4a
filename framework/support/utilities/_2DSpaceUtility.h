/*
 * Reads, isolates and replaces one component of a 2D vector, with the axis given as an index or as
 * an enum value. The enum overloads cast to int and forward, so the rules sit in the index
 * versions. The complementary calls first swap the index for the other axis and then use the same
 * plain calls.
 */
#pragma once
// Axis access on 2D vectors. The setters return the changed copy.
#include "engine/core/Vector2.h"

namespace UniUtilities {

// The values are the indices that the int overloads test for, so they must stay 0 and 1.
enum class E2DSpaceAxis { X = 0, Y = 1 };

class _2DSpaceUtility {
public:
    // An index other than 0 or 1 reads as 0 instead of failing.
    static float GetAxisValue(const engine::Vector2& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : 0.0f; }
    static float GetAxisValue(const engine::Vector2& v, E2DSpaceAxis axis) {
        return GetAxisValue(v, static_cast<int>(axis));
    }
    // Swaps 0 and 1. The remainder also folds larger indices, so 2 gives 1.
    static int GetComplementaryAxisTypeIndex(int axis) { return (axis + 1) % 2; }
    static E2DSpaceAxis GetComplementaryAxisType(E2DSpaceAxis axis) {
        return static_cast<E2DSpaceAxis>(GetComplementaryAxisTypeIndex(static_cast<int>(axis)));
    }
    static float GetComplementaryAxisValue(const engine::Vector2& v, int axis) {
        return GetAxisValue(v, GetComplementaryAxisTypeIndex(axis));
    }
    static float GetComplementaryAxisValue(const engine::Vector2& v, E2DSpaceAxis axis) {
        return GetComplementaryAxisValue(v, static_cast<int>(axis));
    }
    static engine::Vector2 GetAxis(int axis) {
        return axis == 0 ? engine::Vector2{1, 0} : axis == 1 ? engine::Vector2{0, 1} : engine::Vector2{0, 0};
    }
    static engine::Vector2 GetAxis(E2DSpaceAxis axis) { return GetAxis(static_cast<int>(axis)); }
    // Keeps one component and zeroes the other: (3, 4) on axis 1 gives (0, 1) * 4 = (0, 4).
    static engine::Vector2 GetAxis(const engine::Vector2& v, int axis) { return GetAxis(axis) * GetAxisValue(v, axis); }
    static engine::Vector2 GetAxis(const engine::Vector2& v, E2DSpaceAxis axis) {
        return GetAxis(v, static_cast<int>(axis));
    }
    static engine::Vector2 GetComplementaryAxis(int axis) { return GetAxis(GetComplementaryAxisTypeIndex(axis)); }
    static engine::Vector2 GetComplementaryAxis(E2DSpaceAxis axis) {
        return GetComplementaryAxis(static_cast<int>(axis));
    }
    static engine::Vector2 GetComplementaryAxis(const engine::Vector2& v, int axis) {
        return GetAxis(v, GetComplementaryAxisTypeIndex(axis));
    }

    // v is taken by value, so the caller's vector stays as it was; an unknown index returns it
    // unchanged.
    static engine::Vector2 SetAxisValue(engine::Vector2 v, int axis, float value) {
        if (axis == 0)
            v.x = value;
        else if (axis == 1)
            v.y = value;
        return v;
    }
    static engine::Vector2 SetAxisValue(engine::Vector2 v, E2DSpaceAxis axis, float value) {
        return SetAxisValue(v, static_cast<int>(axis), value);
    }
    static engine::Vector2 SetComplementaryAxisValue(engine::Vector2 v, int axis, float value) {
        return SetAxisValue(v, GetComplementaryAxisTypeIndex(axis), value);
    }
    static engine::Vector2 SetComplementaryAxisValue(engine::Vector2 v, E2DSpaceAxis axis, float value) {
        return SetComplementaryAxisValue(v, static_cast<int>(axis), value);
    }
};

} // namespace UniUtilities
