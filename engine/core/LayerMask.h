#pragma once
// The 32 layers: names by number and masks by name.
#include <initializer_list>
#include <string>

namespace engine {

struct LayerMask {
    int value = ~0;
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string> names);
    // Names a user layer (8..31); the built-in ones are fixed.
    static void SetLayerName(int layer, const std::string& name);
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
};

} // namespace engine
