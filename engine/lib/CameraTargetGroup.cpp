/*
 * Reduces a list of weighted, padded transforms to a centre and view-aligned extents. Center,
 * Extents and IsEmpty skip the same members, those whose target is gone or whose weight is not
 * above 0, so the three agree on who counts.
 */
#include "engine/lib/CameraTargetGroup.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CameraTargetGroup::AddMember(Transform* target, float weight, float radius) {
    if (!target)
        return;
    members.push_back({target, std::max(0.0f, weight), std::max(0.0f, radius)});
}

void CameraTargetGroup::RemoveMember(const Transform* target) {
    std::erase_if(members, [target](const Member& m) { return m.target.get() == target; });
}

bool CameraTargetGroup::IsEmpty() const {
    return std::none_of(members.begin(), members.end(), [](const Member& m) { return m.target && m.weight > 0.0f; });
}

Vector3 CameraTargetGroup::Center() const {
    Vector3 sum = Vector3::zero();
    float weights = 0.0f;
    for (const Member& m : members) {
        if (!m.target || m.weight <= 0.0f)
            continue;
        sum += m.target->position() * m.weight;
        weights += m.weight;
    }
    // Targets at x 0 and 4 with weights 1 and 3 give 12 / 4 = 3; the check avoids dividing by
    // zero.
    return weights > 0.0f ? sum / weights : transform()->position();
}

Vector3 CameraTargetGroup::Extents(const Quaternion& view, const Vector3& center) const {
    const Quaternion inverse = Quaternion::Inverse(view);
    Vector3 extents = Vector3::zero();
    for (const Member& m : members) {
        if (!m.target || m.weight <= 0.0f)
            continue;
        const Vector3 local = inverse * (m.target->position() - center);
        extents.x = std::max(extents.x, std::abs(local.x) + m.radius);
        extents.y = std::max(extents.y, std::abs(local.y) + m.radius);
        // No abs here: local z -2 with radius 1 gives 3, while z 5 gives -4 and leaves 0.
        extents.z = std::max(extents.z, -local.z + m.radius);
    }
    return extents;
}

} // namespace engine
