/*
 * Measures the screen and fits the camera and the passenger panel to it, and owns the order of the
 * inspiration texts. Awake sets the frame rate and claims the shared instance; setUpDeviceSupport
 * does the fitting and needs GCC set beforehand to reach the canvas. The texts are copied from the
 * canvas once, shuffled here and copied back.
 */
#include "games/taxi/shell/DeviceSupport.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "games/taxi/shell/GameCanvasControl.h"

namespace taxi {

engine::Ref<DeviceSupport> DeviceSupport::Instance;

float DeviceSupport::ScreenRatio() {
    const int width = engine::Screen::width();
    return width > 0 ? static_cast<float>(engine::Screen::height()) / static_cast<float>(width) : 0.0f;
}

float DeviceSupport::OrthographicSizeFor(float heightOverWidth) {
    // Past 16:9 the size grows with the ratio, so the visible width stays the same: a ratio of 2.0
    // gives 9.0. Squarer screens keep 8.0 and see more at the sides.
    const float standard = 16.0f / 9.0f;
    return heightOverWidth > standard ? 8.0f * heightOverWidth / standard : 8.0f;
}

void DeviceSupport::Awake() {
    engine::Application::SetTargetFrameRate(60);
    // An instance that loses the claim stops here, with longDevice left unset.
    if (!engine::ClaimInstance(Instance, this, engine::InstancePolicy::FirstStays))
        return;
    longDevice = IsLong(ScreenRatio());
}

void DeviceSupport::OnEnable() {
    sceneLoads = engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); });
}

void DeviceSupport::OnDisable() {
    // The callback captures `this`, so the subscription must end when the component is disabled.
    sceneLoads.Reset();
}

void DeviceSupport::OnSceneLoaded() {
    // Memory clean-up after a load: the engine frees every scene object at
    // its destroy points and keeps no unused assets, so nothing is left here.
}

void DeviceSupport::ReshuffleInspireText() {
    ShuffleInPlace(InspirationTexts);
    // The canvas holds its own copy of the list, so a new order has to be written back to it.
    if (GCC)
        GCC->InspirationTexts = InspirationTexts;
}

void DeviceSupport::setUpDeviceSupport() {
    if (GCC) {
        // Only the first call with a canvas takes its list and shuffles it. Later calls hand the
        // same order to whichever canvas GCC then names, so it carries on across canvases.
        if (!InspireTextShuffled) {
            InspirationTexts = GCC->InspirationTexts;
            ShuffleInPlace(InspirationTexts);
            InspireTextShuffled = true;
        }
        GCC->InspirationTexts = InspirationTexts;
    }
    const float ratio = ScreenRatio();
    if (IsLong(ratio)) {
        longDevice = true;
        if (GCC && GCC->PickUpPanel) {
            engine::Transform* panel = GCC->PickUpPanel->transform();
            panel->SetLocalPosition(panel->localPosition() - engine::Vector3(0, 50, 0));
        }
    }
    if (engine::Camera* camera = engine::Camera::main())
        camera->orthographicSize = OrthographicSizeFor(ratio);
}

} // namespace taxi
