#pragma once
// Colour along 0..1 from colour keys and alpha keys, blended linearly (or
// held with Fixed). No keys: white.
#include "engine/core/Color.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient() = default;
    // From `start` at 0 to `end` at 1.
    Gradient(const Color& start, const Color& end);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeyList; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeyList; }
    Color Evaluate(float time) const;

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> colorKeyList;
    std::vector<GradientAlphaKey> alphaKeyList;
};

} // namespace engine
