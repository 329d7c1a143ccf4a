#pragma once
// A set of transforms a virtual camera frames together: each member has a
// weight (its pull on the centre; 0 leaves it out) and a radius (the room
// it needs around its position).
#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

class CameraTargetGroup : public Behaviour {
public:
    struct Member {
        Ref<Transform> target;
        float weight = 1.0f;
        float radius = 0.0f;
    };

    CameraTargetGroup() { SetReceivesFrameCallbacks(false); }
    CameraTargetGroup(const CameraTargetGroup& other) = default;

    std::vector<Member> members;

    void AddMember(Transform* target, float weight = 1.0f, float radius = 0.0f);
    void RemoveMember(const Transform* target);
    // No live member with a weight above 0.
    bool IsEmpty() const;
    // The weighted centre of the live members; the object's own position when
    // empty.
    Vector3 Center() const;
    // Half the size of the members' spheres seen along `view` (x right, y up,
    // z forward), measured from `center`: x and y are the half width and
    // height, z how far the group reaches towards the viewer.
    Vector3 Extents(const Quaternion& view, const Vector3& center) const;
};

} // namespace engine
