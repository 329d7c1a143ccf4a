/*
 * Eases the camera toward a point set by yaw, pitch and zoom around the target, then reads input
 * to change those three values. Because input comes after the move, a drag or zoom shows from the
 * next frame on. Without a target nothing moves and no input is read.
 */
#include "helpers/CameraOrbit.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"

#include <cmath>
#include <limits>

namespace helpers {

using engine::Input;
using engine::Mathf;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

float CameraOrbit::WrapYaw(float yaw) {
    if (yaw > 360.0f)
        return 0.0f;
    if (yaw < 0.0f)
        return yaw + 360.0f;
    return yaw;
}

void CameraOrbit::Start() {
    if (!target)
        return;
    const Vector3 angles = target->eulerAngles();
    // A target yaw of 0 gives -45. The first Move uses that as it is, then RotateByDrag wraps it
    // to 315, which is the same direction.
    _horizontalRotationY = angles.y - 45.0f;
    _verticalRotationX = angles.x;
}

void CameraOrbit::LateUpdate() {
    if (!target)
        return;
    Move();
    RotateByDrag();
    ZoomByWheelOrPinch();
}

void CameraOrbit::Move() {
    const engine::Quaternion r = engine::Quaternion::Euler(_verticalRotationX, _horizontalRotationY, 0.0f);
    // The two vertical offsets cancel out. The rotated diagonal (1, 1, 1) has length 1.73, so the
    // distance to the target is 1.73 times the zoom: about 26 at zoom 15.
    camMask = target->position() + Vector3{0, 2, 0} + Vector3{0, -2, 0} - (r * Vector3{1, 1, 1}) * _zoom;
    // At the default smoothing of 4, a 0.02 s frame covers 8% of the remaining way. The clamp
    // keeps frames longer than 0.25 s from overshooting.
    transform()->SetPosition(
        Vector3::Lerp(transform()->position(), camMask, Mathf::Clamp01(Time::deltaTime() * rotationSmooth)));
    // Must follow the move, since the direction depends on the new position.
    transform()->LookAt(*target);
}

void CameraOrbit::RotateByDrag() {
    horizontalAxis = verticalAxis = 0.0f;
    Vector2 delta;
    if (ReadDragDelta(delta)) {
        horizontalAxis = delta.x;
        verticalAxis = delta.y;
    }
    _horizontalRotationY = WrapYaw(_horizontalRotationY + horizontalAxis);
    _verticalRotationX = Mathf::Clamp(_verticalRotationX - verticalAxis, verticalRotationMin, verticalRotationMax);
}

// Fills delta and answers true only while a single pointer is dragging; otherwise delta is left
// alone and the caller keeps both axes at 0.
bool CameraOrbit::ReadDragDelta(Vector2& delta) {
    const Vector3 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0))
        _mouseLastPos = pointer;
    bool changed = false;
    if (Input::touchCount() <= 1 && Input::GetMouseButton(0)) {
        // The flag is also set in frames with no button held, so the first held frame only clears
        // it and stores the pointer. Press at x 100, then move to 104: the first frame gives
        // nothing, the second a move of 4, which at zoom 15, speed 1 and a 0.02 s frame turns the
        // yaw by 4 * 15 * 0.072 = 4.32.
        if (!_wasMultitouch) {
            const Vector3 moved = pointer - _mouseLastPos;
            delta = Vector2{moved.x * horizontalSpeed * _zoom, moved.y * verticalSpeed} * (Time::deltaTime() * 3.6f);
            _mouseLastPos = pointer;
            changed = true;
        } else {
            _wasMultitouch = false;
        }
    } else {
        _wasMultitouch = true;
    }
    // Following the pointer while no drag is counted keeps the next difference from spanning the
    // gap and making the view jump.
    if (!changed)
        _mouseLastPos = pointer;
    return changed;
}

void CameraOrbit::ZoomByWheelOrPinch() {
    float amount = Input::mouseScrollDelta().y * zoomSpeed;
    // No nonzero float is smaller than this limit, so the pinch is read only when the wheel gives
    // exactly 0.
    if (std::fabs(amount) < std::numeric_limits<float>::denorm_min())
        amount = PinchAmount() * multitouchZoomSpeed;
    // The zoom starts at 0, so with the default limits the first pass raises it to 15 even without
    // input.
    _zoom = Mathf::Clamp(_zoom + amount, minZoom, maxZoom);
}

float CameraOrbit::PinchAmount() {
    if (Input::touchCount() != 2)
        return 0.0f;
    const engine::Touch a = Input::GetTouch(0);
    const engine::Touch b = Input::GetTouch(1);
    const float before = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    // Spreading fingers gives a negative amount and brings the camera closer: from 100 to 140
    // apart is -40, or -4 of zoom at the default speed.
    return before - Vector2::Distance(a.position, b.position);
}

engine::Vector3 CameraOrbit::OcclusionCheck(const engine::Vector3& cameraPosition) {
    followMask = cameraPosition;
    engine::Transform* t = target.get();
    if (!t)
        return followMask;
    const engine::Vector3 from = t->position();
    const engine::Vector3 line = cameraPosition - from;
    const float length = line.magnitude();
    // Stops a camera place equal to the target's from causing a division by zero below.
    if (length <= 0.0f)
        return followMask;
    // The ray is limited to the camera's distance, so objects beyond the camera do not count as
    // hiding the target.
    if (engine::Physics::Raycast(from, line / length, hit, length, CamOcclusion.value))
        followMask = hit.point + hit.normal * 0.5f;
    return followMask;
}

} // namespace helpers
