/*
 * Box arithmetic on a center and half sizes. Most tests first derive the low and high corners, and
 * changes to the corners go through SetMinMax, which turns them back into center and extents. The
 * distance query builds on ClosestPoint, and the ray test narrows one interval axis by axis.
 */
#include "engine/core/Bounds.h"

#include "engine/core/Mathf.h"

namespace engine {

void Bounds::SetMinMax(const Vector3& minimum, const Vector3& maximum) {
    // Corners 1 and 5 give extents 2 and center 3. The minimum must not exceed the maximum on any
    // axis, or the extents turn negative and Contains fails for every point.
    extents = (maximum - minimum) * 0.5f;
    center = minimum + extents;
}

bool Bounds::Contains(const Vector3& point) const {
    Vector3 low = min();
    Vector3 high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
           point.z <= high.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, because they hold the box's extremes on all axes.
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

void Bounds::Expand(float amount) {
    // The amount is shared by two faces: Expand(2) moves each face out by 1. A negative amount
    // shrinks the box.
    float half = amount * 0.5f;
    extents += Vector3(half, half, half);
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 low = min();
    Vector3 high = max();
    Vector3 otherLow = other.min();
    Vector3 otherHigh = other.max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    // Clamps each coordinate on its own, so a point inside comes back unchanged and SqrDistance
    // gives 0.
    return Vector3::Max(min(), Vector3::Min(max(), point));
}

float Bounds::SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 low = min();
    Vector3 high = max();
    float entry = Mathf::NegativeInfinity;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin()[axis];
        float direction = ray.direction()[axis];
        // A ray parallel to this pair of faces never crosses them, so it only has to start between
        // them. Dividing by zero would give NaN for an origin lying on a face.
        if (direction == 0.0f) {
            if (origin < low[axis] || origin > high[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t0 = (low[axis] - origin) / direction;
        float t1 = (high[axis] - origin) / direction;
        // A negative direction meets the high face first; the swap keeps t0 as the entry.
        if (t0 > t1) {
            float swap = t0;
            t0 = t1;
            t1 = swap;
        }
        entry = Mathf::Max(entry, t0);
        exit = Mathf::Min(exit, t1);
    }
    // A negative exit puts the whole box behind the origin; entry after exit means the ray leaves
    // one pair of faces before reaching another.
    if (exit < 0.0f || entry > exit) {
        distance = 0.0f;
        return false;
    }
    // For a box from -1 to 1 and a ray along +x, starting at x = -5 gives 4 and starting at the
    // center gives -1.
    distance = entry;
    return true;
}

} // namespace engine
