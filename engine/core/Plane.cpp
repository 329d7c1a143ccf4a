/*
 * Builds planes with a normalised normal and intersects rays with them.
 */
#include "engine/core/Plane.h"

#include "engine/core/Mathf.h"

namespace engine {

// normal is declared before distance, so it is already set and normalised when distance is
// computed from it.
Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Normalize(Vector3::Cross(b - a, c - a))), distance(-Vector3::Dot(normal, a)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float alongNormal = Vector3::Dot(ray.direction(), normal);
    float towardsPlane = -Vector3::Dot(ray.origin(), normal) - distance;
    if (Mathf::Approximately(alongNormal, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // From y = 5 straight down to the plane y = 0: -5 / -1 = 5. A plane behind the ray leaves
    // enter negative and returns false.
    enter = towardsPlane / alongNormal;
    return enter > 0.0f;
}

} // namespace engine
