#pragma once
// A virtual camera: where a real camera should be and what it should show,
// worked out each frame from what it follows and looks at. The CameraBrain
// on the real camera applies the live one (the highest priority among the
// enabled; the most recently enabled on a tie).
//
// Body: without the framing component the camera sits at follow position +
// followOffset; with it, it sits `cameraDistance` behind the follow target
// along its own forward, and when the target has a CameraTargetGroup (and
// frameGroup is on) the distance (perspective) or the orthographic size is
// set so the whole group fits, with `groupMargin` of its size to spare.
// Aim: towards lookAt when set, else the object's own rotation (which also
// gives the framing direction; the virtual camera moves its own object to
// the camera position but leaves its rotation as set).
// Damping: seconds for the camera to close about two thirds of a gap
// (exponential); 0 follows rigidly. A cut (first frame live) snaps.
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <memory>

namespace engine {

struct LensSettings {
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

struct CameraFraming {
    float cameraDistance = 10.0f;
    bool frameGroup = true;
    float groupMargin = 0.1f;
    float minimumDistance = 1.0f;
    float maximumDistance = 5000.0f;
    float minimumOrthoSize = 0.1f;
    float maximumOrthoSize = 5000.0f;
};

struct CameraState {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    LensSettings lens;
};

class VirtualCamera : public Behaviour {
public:
    VirtualCamera();
    VirtualCamera(const VirtualCamera& other);

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    LensSettings lens;
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    float positionDamping = 0.0f;
    float rotationDamping = 0.0f;

    // The framing component, or null when the pipeline has none.
    CameraFraming* Framing() { return framing.get(); }
    CameraFraming& AddFraming();
    void RemoveFraming() { framing.reset(); }

    // Works out this frame's camera (the brain calls it) and returns it.
    CameraState UpdateState(float deltaTime, float aspect, bool orthographic);
    // The next update snaps instead of damping.
    void Cut() { snapNext = true; }

    // The live one among the enabled virtual cameras, or null.
    static VirtualCamera* Live();

    void OnEnable() override;

private:
    Vector3 DesiredPosition(float aspect, bool orthographic, LensSettings& outLens) const;

    std::unique_ptr<CameraFraming> framing;
    CameraState previous;
    bool snapNext = true;
    std::uint64_t enabledSerial = 0;
};

} // namespace engine
