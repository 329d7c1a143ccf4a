/*
 * Samples colour and alpha from two separate key lists, which may differ in length and times.
 * SetKeys sorts both by time, and Sample relies on that order.
 */
#include "engine/render/Gradient.h"

#include "engine/core/Mathf.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty())
        return fallback;
    if (t <= keys.front().time)
        return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time)
            continue;
        // Fixed takes the key at the end of the stretch: with keys at 0 and 0.5, t = 0.2 gives the
        // one at 0.5.
        if (mode == GradientMode::Fixed)
            return get(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        // Between keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
        const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
        return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
    }
    return get(keys.back());
}

} // namespace

Gradient::Gradient(const Color& start, const Color& end) {
    SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Keys of equal time keep the order they were given in, which decides the colours on either
    // side of a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeyList = std::move(colorKeys);
    alphaKeyList = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const float t = Mathf::Clamp01(time);
    Color c = Sample(colorKeyList, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; });
    // Replaces the alpha that came with the colour keys.
    c.a = Sample(alphaKeyList, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

} // namespace engine
