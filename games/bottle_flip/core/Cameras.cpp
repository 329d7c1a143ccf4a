/*
 * Slides a camera rig along x after a tracked object, leaving its y and z alone, fits the vertical
 * field of view to the screen's shape and toggles two camera objects. Both the follow and the
 * toggle ask BootleGameManager whether the alternate mode is active, and a missing manager counts
 * as the standard mode. The toggle also listens to GameData's change event.
 */
#include "games/bottle_flip/core/Cameras.h"

#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace bottle_flip {

engine::Ref<CameraFollow> CameraFollow::Instance;

void CameraFollow::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
}

void CameraFollow::OnEnable() {
    // The rig enabled last becomes Instance. The jump in Align matters here: a rig left ahead of
    // the bottle would not be brought back by the standard follow in LateUpdate.
    Instance = this;
    Align();
}

void CameraFollow::Start() {
    if (offsetByAspect && engine::Screen::width() > 0 && sourceAspect.x != 0.0f) {
        const float screen = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
        // Scales by the ratio of the two height/width values. With the 1080x1920 default (1.778),
        // a 1080x2400 screen (2.222) gives 0.8, so a narrower view gets a shorter lead.
        offset = offset * ((sourceAspect.y / sourceAspect.x) / screen);
    }
    engine::Log(engine::Str("CameraFollow offset: (", offset.x, ", ", offset.y, ", ", offset.z, ")"));
}

void CameraFollow::Align() {
    if (!trackingObject)
        return;
    const engine::Vector3 own = transform()->position();
    transform()->SetPosition({trackingObject->position().x, own.y, own.z});
}

void CameraFollow::LateUpdate() {
    if (!trackingObject)
        return;
    const engine::Vector3 target = trackingObject->position() - offset;
    const engine::Vector3 own = transform()->position();
    BootleGameManager* manager = BootleGameManager::Instance();
    const bool alternate = manager && manager->AlternateCameraModeActive();
    // In standard mode the rig moves towards larger x only and holds still when the bottle drops
    // back. The alternate mode follows both ways.
    if (target.x > own.x || alternate)
        transform()->SetPosition({target.x, own.y, own.z});
}

float CameraFovAdjuster::FovFor(float screenWidth, float screenHeight) {
    // Keeps the horizontal angle of the default screen. 60 degrees at 1080x1920 is about 36
    // across; to keep that, 1080x2400 needs about 71.6 vertically. A wide screen would need less
    // than minFov and gets minFov.
    hFovRads = 2.0f * std::atan((static_cast<float>(defaultWidth) / static_cast<float>(defaultHeight)) *
                                std::tan(defaultFov * 0.017453292f * 0.5f));
    if (screenWidth <= 0.0f || screenHeight <= 0.0f)
        return std::max(minFov, defaultFov);
    const float v = 2.0f * std::atan(std::tan(hFovRads * 0.5f) / (screenWidth / screenHeight)) * 57.29578f;
    return std::max(minFov, v);
}

void CameraFovAdjuster::Start() {
    const float fov = FovFor(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    if (thisCamera)
        thisCamera->fieldOfView = fov;
}

void AlternateCameraMode::Awake() {
    changed = GameData::Instance().OnAlternateCameraModeChanged.Subscribe(
        [this](bool enabled) { OnAlternateModeChanged(enabled); });
}

void AlternateCameraMode::Start() {
    BootleGameManager* manager = BootleGameManager::Instance();
    UpdateCameraSettings(manager && manager->AlternateCameraModeActive());
}

void AlternateCameraMode::OnAlternateModeChanged(bool enabled) {
    // The scene's switch holds on a change too, as at start.
    BootleGameManager* manager = BootleGameManager::Instance();
    UpdateCameraSettings(enabled && manager && manager->AlternateCameraModeActive());
}

void AlternateCameraMode::UpdateCameraSettings(bool alternateModeEnabled) {
    if (standardCamera)
        standardCamera->SetActive(!alternateModeEnabled);
    if (alternateCamera)
        alternateCamera->SetActive(alternateModeEnabled);
}

} // namespace bottle_flip
