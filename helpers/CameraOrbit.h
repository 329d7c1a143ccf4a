#pragma once
// A camera that orbits a target: drag turns it (yaw wraps at 360, pitch is
// clamped), the scroll wheel or a pinch zooms. Works after all updates:
// move, then rotate, then zoom. The first held frame after a release or a
// pinch never turns it.
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {
class Transform;
}

namespace helpers {

class CameraOrbit : public engine::Behaviour {
public:
    float rotationSmooth = 4.0f;
    float horizontalSpeed = 1.0f;
    float verticalSpeed = 12.0f;
    float verticalRotationMin = 50.0f;
    float verticalRotationMax = 100.0f;
    float minZoom = 15.0f;
    float maxZoom = 50.0f;
    float zoomSpeed = 12.0f;
    float multitouchZoomSpeed = 0.1f;
    engine::Ref<engine::Transform> target;
    // Read only by the occlusion routine: the layers that hide the target,
    // the last hit, and the place the camera would be pulled to.
    engine::LayerMask CamOcclusion;
    engine::RaycastHit hit;
    engine::Vector3 followMask;

    float Zoom() const { return _zoom; }
    float Yaw() const { return _horizontalRotationY; }
    float Pitch() const { return _verticalRotationX; }
    void SetAngles(float yaw, float pitch) {
        _horizontalRotationY = yaw;
        _verticalRotationX = pitch;
    }
    engine::Vector3 CamMask() const { return camMask; }
    float HorizontalAxis() const { return horizontalAxis; }
    float VerticalAxis() const { return verticalAxis; }

    // The yaw wrap: above 360 becomes 0, below 0 gains 360.
    static float WrapYaw(float yaw);

    // A line from the target to `cameraPosition` over the CamOcclusion
    // layers; on a hit the answer is half a normal in front of the hit
    // point, else `cameraPosition`. Kept in followMask. Nothing calls it.
    engine::Vector3 OcclusionCheck(const engine::Vector3& cameraPosition);

    void Start() override;
    void LateUpdate() override;

private:
    void Move();
    void RotateByDrag();
    void ZoomByWheelOrPinch();
    bool ReadDragDelta(engine::Vector2& delta);
    static float PinchAmount();

    float _zoom = 0.0f;
    float _horizontalRotationY = 70.0f;
    float _verticalRotationX = 55.0f;
    engine::Vector3 camMask;
    bool _wasMultitouch = false;
    engine::Vector3 _mouseLastPos;
    float horizontalAxis = 0.0f;
    float verticalAxis = 0.0f;
};

} // namespace helpers
