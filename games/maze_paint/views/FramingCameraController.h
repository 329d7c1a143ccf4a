#pragma once
// Frames the field: the camera's distance follows the field size and the
// screen's shape, and its lens is chosen so that distance fits the window.
// The camera looks straight down, rows growing up the screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace maze_paint {

class ObrintGrid;

class FramingCameraController : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cameraTarget;
    float minDistance = 35.0f;
    float xCoef = 3.5f;
    float yCoef = 3.0f;

    FramingCameraController() = default;

    void Start() override;
    void Init() { SetupCameraDistance(); }
    void SetupCameraDistance();
    // The distance for a field on a screen of the given ratio to the tall phone.
    float CameraDistance(int fieldSizeX, int fieldSizeY, float ratio) const;
    // The vertical field of view that shows the framed field in a window of that aspect.
    float FieldOfView(float aspect, float ratio) const;
    float Distance() const { return distance; }

private:
    engine::Ref<ObrintGrid> _grid;
    float distance = 0.0f;
};

} // namespace maze_paint
