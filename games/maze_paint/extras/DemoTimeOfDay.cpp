/*
 * Start records the noon values once, and Update derives intensity and pitch from one cosine
 * factor, so the two stay in step.
 */
#include "games/maze_paint/extras/DemoTimeOfDay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/DynamicGI.h"
#include "engine/render/Light.h"

#include <cmath>

namespace maze_paint {

void DemoTimeOfDay::Start() {
    if (!light) {
        SetEnabled(false);
        return;
    }
    engine::Vector3 euler = transform()->eulerAngles();
    maxAngle = euler.x;
    fixedYaw = euler.y;
    maxIntensity = light->intensity;
}

void DemoTimeOfDay::Update() {
    if (!light)
        return;
    // A cycle of no length holds noon.
    float c = cycleDuration > 0.0f
                  ? 0.5f + 0.5f * std::cos(2.0f * engine::Mathf::PI * engine::Time::time() / cycleDuration)
                  : 1.0f;
    // With the default 60 seconds, c is 1 at 0 s, 0.5 at 15 s and 0 at 30 s.
    light->intensity = c * maxIntensity;
    transform()->SetRotation(engine::Quaternion::Euler(minAngle + c * (maxAngle - minAngle), fixedYaw, 0.0f));
    engine::DynamicGI::UpdateEnvironment();
}

} // namespace maze_paint
