#pragma once
// The camera rig's follow, the field of view for narrow screens and the
// switch between the standard and the alternate camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace bottle_flip {

class CameraFollow : public engine::Behaviour {
public:
    static engine::Ref<CameraFollow> Instance;

    engine::Ref<engine::Transform> trackingObject;
    engine::Vector2 sourceAspect{1080.0f, 1920.0f};
    engine::Vector3 offset;
    bool offsetByAspect = false;

    void Align();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
};

class CameraFovAdjuster : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> thisCamera;
    float defaultFov = 60.0f;
    float minFov = 60.0f;
    int defaultWidth = 1080;
    int defaultHeight = 1920;
    float hFovRads = 0.0f;

    CameraFovAdjuster() { SetReceivesFrameCallbacks(false); }
    void Start() override;
    // The vertical field of view for a screen of that size.
    float FovFor(float screenWidth, float screenHeight);
};

class AlternateCameraMode : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> standardCamera;
    engine::Ref<engine::GameObject> alternateCamera;

    AlternateCameraMode() { SetReceivesFrameCallbacks(false); }
    void UpdateCameraSettings(bool alternateModeEnabled);
    void OnAlternateModeChanged(bool enabled);

    void Awake() override;
    void Start() override;

private:
    engine::Subscription changed;
};

} // namespace bottle_flip
