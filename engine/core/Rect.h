#pragma once
// An axis-aligned 2D rectangle (x, y, width, height), as the common engines' Rect: (x, y) is the minimum corner,
// Contains is half-open (xMin <= x < xMax, yMin <= y < yMax), Overlaps is strict. Edge setters keep the
// opposite edge where it is. == is exact.
#include "engine/core/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    void Set(float newX, float newY, float newWidth, float newHeight) { *this = {newX, newY, newWidth, newHeight}; }

    float xMin() const { return Min(x, x + width); }
    float xMax() const { return Max(x, x + width); }
    float yMin() const { return Min(y, y + height); }
    float yMax() const { return Max(y, y + height); }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }

    void SetXMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMin(float value);
    void SetYMax(float value) { height = value - y; }
    void SetPosition(const Vector2& value) {
        x = value.x;
        y = value.y;
    }
    void SetSize(const Vector2& value) {
        width = value.x;
        height = value.y;
    }
    void SetCenter(const Vector2& value) {
        x = value.x - width * 0.5f;
        y = value.y - height * 0.5f;
    }
    void SetMin(const Vector2& value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    void SetMax(const Vector2& value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }

    // Half-open: xMin <= p.x < xMax and yMin <= p.y < yMax (a Vector3 converts, dropping z).
    bool Contains(const Vector2& point) const;
    // With allowInverse, a negative width or height flips which edge is inclusive.
    bool Contains(const Vector2& point, bool allowInverse) const;
    // True when the interiors intersect (touching edges do not overlap).
    bool Overlaps(const Rect& other) const;
    // With allowInverse, rectangles with a negative width or height are first made positive.
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // The point at normalised coordinates (each clamped to [0, 1]) inside the rectangle.
    static Vector2 NormalizedToPoint(const Rect& rectangle, const Vector2& normalizedRectCoordinates);
    // The normalised coordinates (each clamped to [0, 1]) of a point.
    static Vector2 PointToNormalized(const Rect& rectangle, const Vector2& point);

    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

private:
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
};

} // namespace engine
