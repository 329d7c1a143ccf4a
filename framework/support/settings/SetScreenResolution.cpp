/*
 * Scales the resolution once, in the instance that wins the claim, and remembers the earlier
 * height, from which the effective scale is worked out.
 */
#include "framework/support/settings/SetScreenResolution.h"

#include "engine/core/StaticInstance.h"
#include "engine/input/Screen.h"

namespace UniApplication {

engine::Ref<SetScreenResolution> SetScreenResolution::instance;

void SetScreenResolution::Awake() {
    // A rejected duplicate stops here, so the size is not scaled twice, and its own effective
    // scale stays 1.
    if (!engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged))
        return;
    // Read before the change: at 0.75, 1920 x 1080 becomes 1440 x 810, and once the screen reports
    // 810 the scale is 810 / 1080 = 0.75.
    oldScreenHeight = static_cast<float>(engine::Screen::height());
    screenResolutionChanged = true;
    engine::Screen::SetResolution(static_cast<int>(percent * static_cast<float>(engine::Screen::width())),
                                  static_cast<int>(percent * static_cast<float>(engine::Screen::height())),
                                  engine::Screen::fullScreen());
}

void SetScreenResolution::OnDestroy() {
    if (instance.get() == this)
        instance.reset();
}

float SetScreenResolution::EffectiveScreenScaleDown() const {
    if (!screenResolutionChanged || oldScreenHeight <= 0.0f)
        return 1.0f;
    return static_cast<float>(engine::Screen::height()) / oldScreenHeight;
}

} // namespace UniApplication
