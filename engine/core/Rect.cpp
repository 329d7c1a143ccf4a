/*
 * Edge setters, point and overlap tests, and mapping to and from normalised coordinates. Width and
 * height may be negative, in which case (x, y) is not the minimum corner; the plain tests work on
 * sorted edges, while the setters and mappings use the raw x, y, width and height.
 */
#include "engine/core/Rect.h"

#include "engine/core/Mathf.h"

namespace engine {

namespace {

Rect OrderMinMax(Rect rect) {
    if (rect.width < 0.0f) {
        // The corner must move before the sign flips: x 5 with width -3 becomes x 2 with width 3.
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0.0f) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

} // namespace

void Rect::SetXMin(float value) {
    // Read before x changes, since the far edge is only stored as a sum. From x 2, width 3,
    // setting 4 leaves width 1; setting 6 gives width -1.
    float oldXMax = x + width;
    x = value;
    width = oldXMax - x;
}

void Rect::SetYMin(float value) {
    float oldYMax = y + height;
    y = value;
    height = oldYMax - y;
}

bool Rect::Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    if (!allowInverse) {
        return Contains(point);
    }
    float left = x;
    float right = x + width;
    float bottom = y;
    float top = y + height;
    // The inclusive edge stays at x: with x 5 and width -3 this accepts 2 < point.x <= 5, where
    // the plain test accepts 2 <= point.x < 5.
    bool insideX = width < 0.0f ? (point.x <= left && point.x > right) : (point.x >= left && point.x < right);
    bool insideY = height < 0.0f ? (point.y <= bottom && point.y > top) : (point.y >= bottom && point.y < top);
    return insideX && insideY;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) {
        return Overlaps(other);
    }
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& rectangle, const Vector2& normalizedRectCoordinates) {
    return {Mathf::Lerp(rectangle.x, rectangle.x + rectangle.width, normalizedRectCoordinates.x),
            Mathf::Lerp(rectangle.y, rectangle.y + rectangle.height, normalizedRectCoordinates.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rectangle, const Vector2& point) {
    return {Mathf::InverseLerp(rectangle.x, rectangle.x + rectangle.width, point.x),
            Mathf::InverseLerp(rectangle.y, rectangle.y + rectangle.height, point.y)};
}

} // namespace engine
