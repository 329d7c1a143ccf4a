/*
 * Works out where a camera should be from its follow and look-at targets. DesiredPosition gives
 * the undamped position and lens; UpdateState adds the aim, eases towards the result from the
 * state it stored last time, and moves the camera's own object there. Live picks one enabled
 * camera by priority, then by the serial that OnEnable draws from a shared counter.
 */
#include "engine/lib/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/lib/CameraTargetGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::uint64_t enableCounter = 0;

// The share of a gap closed in `dt` with damping time `damping`.
float Catch(float dt, float damping) {
    // A damping of 0.5 with dt 0.5 closes 1 - 1/e, about 0.63 of the gap. Two steps of 0.25
    // towards a still target close the same total, so the frame rate does not change the motion.
    return damping > 0.0f ? 1.0f - std::exp(-dt / damping) : 1.0f;
}
} // namespace

VirtualCamera::VirtualCamera() {
    SetReceivesFrameCallbacks(false);
}

// The framing is cloned, so changing it on a copy leaves the source alone. The damping history and
// serial are not copied: a copy starts with a snap.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Behaviour(other), priority(other.priority), follow(other.follow), lookAt(other.lookAt), lens(other.lens),
      followOffset(other.followOffset), positionDamping(other.positionDamping), rotationDamping(other.rotationDamping),
      framing(other.framing ? std::make_unique<CameraFraming>(*other.framing) : nullptr) {
    SetReceivesFrameCallbacks(false);
}

CameraFraming& VirtualCamera::AddFraming() {
    if (!framing)
        framing = std::make_unique<CameraFraming>();
    return *framing;
}

void VirtualCamera::OnEnable() {
    enabledSerial = ++enableCounter;
    snapNext = true;
}

Vector3 VirtualCamera::DesiredPosition(float aspect, bool orthographic, LensSettings& outLens) const {
    outLens = lens;
    if (!follow)
        return transform()->position();
    if (!framing)
        return follow->position() + followOffset;

    const Quaternion view = transform()->rotation();
    const Vector3 forward = view * Vector3::forward();
    const CameraTargetGroup* group =
        framing->frameGroup ? follow->gameObject()->GetComponent<CameraTargetGroup>() : nullptr;
    if (!group || group->IsEmpty())
        return follow->position() - forward * framing->cameraDistance;

    const Vector3 center = group->Center();
    const Vector3 extents = group->Extents(view, center);
    const float safeAspect = aspect > 0.0f ? aspect : 1.0f;
    // Width is turned into the height that shows it: extents of 8 by 3 at aspect 2 give max(3, 4)
    // = 4, and a margin of 0.1 makes that 4.4.
    const float halfHeight =
        std::max(extents.y, extents.x / safeAspect) * (1.0f + std::max(0.0f, framing->groupMargin));
    float distance = framing->cameraDistance;
    if (orthographic) {
        outLens.orthographicSize = Mathf::Clamp(halfHeight, framing->minimumOrthoSize, framing->maximumOrthoSize);
    } else {
        const float tanHalf = std::tan(Mathf::Clamp(lens.fieldOfView, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad);
        // A half height of 4.4 in a 90 degree field needs 4.4 / 1 = 4.4 units; a depth extent of 2
        // moves the camera back to 6.4, before clamping.
        distance = Mathf::Clamp(halfHeight / tanHalf + extents.z, framing->minimumDistance, framing->maximumDistance);
    }
    return center - forward * distance;
}

CameraState VirtualCamera::UpdateState(float deltaTime, float aspect, bool orthographic) {
    CameraState desired;
    desired.position = DesiredPosition(aspect, orthographic, desired.lens);
    desired.rotation = transform()->rotation();
    if (lookAt) {
        const Vector3 toTarget = lookAt->position() - desired.position;
        // A target at the camera's own position gives no direction to look along, so the object's
        // rotation stays.
        if (toTarget.sqrMagnitude() > 1e-10f)
            desired.rotation = Quaternion::LookRotation(toTarget, Vector3::up());
    }

    CameraState state = desired;
    if (!snapNext) {
        state.position = Vector3::LerpUnclamped(previous.position, desired.position, Catch(deltaTime, positionDamping));
        state.rotation = Quaternion::Slerp(previous.rotation, desired.rotation, Catch(deltaTime, rotationDamping));
    }
    snapNext = false;
    previous = state;
    // Only the position is written back. DesiredPosition reads this object's rotation as the
    // framing direction, so storing the aim here would feed it into the next update.
    transform()->SetPosition(state.position);
    return state;
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : FindObjectsOfType<VirtualCamera>()) {
        if (!candidate->isActiveAndEnabled())
            continue;
        if (!best || candidate->priority > best->priority ||
            (candidate->priority == best->priority && candidate->enabledSerial > best->enabledSerial))
            best = candidate;
    }
    return best;
}

} // namespace engine
