/*
 * Keeps one process-wide table of 32 layer names, which both lookups and SetLayerName share. Masks
 * are built by looking each name up and setting the bit of its number, so a rename affects later
 * lookups but not masks already made.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int LayerMask::NameToLayer(const std::string& name) {
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && Names()[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const auto& name : names)
        if (int layer = NameToLayer(name); layer >= 0)
            mask |= 1 << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 8 || layer > 31) {
        LogError(Str("Layer ", layer, " is built in or out of range; only 8 to 31 can be named"));
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = name;
}

} // namespace engine
