/*
 * Turns a block's value into a colour by sliding the hue between two ends given in degrees, while
 * the other components stay fixed.
 */
#include "games/snake/BlockColorManager.h"

#include "games/snake/HSBColor.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/StaticInstance.h"

namespace Quarnish {

engine::Ref<BlockColorManager> BlockColorManager::instance;

void BlockColorManager::Awake() {
    if (!engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged))
        return;
    // Equal ends would make GetBlockColor divide by zero.
    if (blockValueEnd == blockValueBegin) {
        engine::LogError(
            engine::Str("BlockColorManager : equal ramp ends (", blockValueBegin, ") are refused; using 1 to 50"));
        blockValueBegin = 1;
        blockValueEnd = 50;
    }
}

void BlockColorManager::OnDestroy() {
    if (instance.get() == this)
        instance.reset();
}

engine::Color BlockColorManager::GetBlockColor(int blockValue) const {
    // On a ramp from 1 to 50, a value of 1 gives 0 and 50 gives 1; 80 is held at 1, so higher
    // values share the end colour.
    const float t = engine::Mathf::Clamp01(static_cast<float>(blockValue - blockValueBegin) /
                                           static_cast<float>(blockValueEnd - blockValueBegin));
    const float hue = hBegin + (hEnd - hBegin) * t;
    return HSBColor::ToColor(HSBColor(hue / 360.0f, s / 255.0f, b / 255.0f, a));
}

} // namespace Quarnish
