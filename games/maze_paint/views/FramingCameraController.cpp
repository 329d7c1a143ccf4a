#include "games/maze_paint/views/FramingCameraController.h"

#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "helpers/DeviceHelper.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace maze_paint {
namespace {
// The share of the window the framed field may fill, across and along.
constexpr float WIDTH_MARGIN = 1.1f;
constexpr float HEIGHT_MARGIN = 1.25f;
} // namespace

void FramingCameraController::Start() {
    _grid = ObrintGrid::GetInstance();
    if (!_grid)
        return;
    engine::Ref<FramingCameraController> self = this;
    _grid->initEvent.AddListener([self] {
        if (self)
            self->Init();
    });
}

float FramingCameraController::CameraDistance(int fieldSizeX, int fieldSizeY, float ratio) const {
    return std::max(minDistance, std::max(xCoef * ratio * fieldSizeX, yCoef * fieldSizeY));
}

float FramingCameraController::FieldOfView(float aspect, float ratio) const {
    // At distance xCoef * r * W the window must show W across; at yCoef * H it must show H along.
    float tanHalf = std::max(WIDTH_MARGIN / (2.0f * aspect * xCoef * ratio), HEIGHT_MARGIN / (2.0f * yCoef));
    return 2.0f * std::atan(tanHalf) * engine::Mathf::Rad2Deg;
}

void FramingCameraController::SetupCameraDistance() {
    if (!_grid || !cameraTarget)
        return;
    helpers::DeviceHelper::TryInit();
    const float ratio = helpers::DeviceHelper::GetActualRatioToIPhoneX();
    distance = CameraDistance(_grid->fieldSizeX, _grid->fieldSizeY, ratio);
    const float aspect = engine::Screen::height() > 0 ? static_cast<float>(engine::Screen::width()) /
                                                            static_cast<float>(engine::Screen::height())
                                                      : 0.5625f;
    cameraTarget->fieldOfView = FieldOfView(aspect, ratio);
    // The field is centred on the world origin by the grid's root.
    cameraTarget->transform()->SetPosition({0.0f, distance, 0.0f});
    cameraTarget->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // The rig clears to the level's background colour.
    if (WorldManager::HasInstance())
        if (const auto& scheme = WorldManager::GetInstance()->LevelInfo()->TargetColorScheme)
            cameraTarget->backgroundColor = scheme->backgroundColor;
}

} // namespace maze_paint
