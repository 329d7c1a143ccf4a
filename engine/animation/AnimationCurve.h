#pragma once
// A float over time, defined by keys with tangents and evaluated with cubic
// Hermite interpolation between neighbouring keys. Outside the keys the curve
// holds its end values (Clamp), repeats (Loop) or bounces (PingPong). An
// infinite tangent makes the segment a step that holds the left key's value.
#include "engine/animation/Keyframe.h"
#include "engine/animation/WrapMode.h"

#include <vector>

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // An empty curve evaluates to 0, a single key to its value everywhere.
    float Evaluate(float time) const;

    // Inserts a key in time order; returns its index, or -1 when a key
    // already sits at that time (the curve is left unchanged).
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index`; returns its new index after re-sorting, or -1
    // when the index is out of range or another key holds the new time.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keyList; }
    void SetKeys(std::vector<Keyframe> keys);
    Keyframe operator[](int index) const { return keyList.at(static_cast<std::size_t>(index)); }
    // The number of keys (as the common engines name it).
    int length() const { return static_cast<int>(keyList.size()); }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    float WrapTime(float time) const;
    static float Segment(const Keyframe& a, const Keyframe& b, float time);

    std::vector<Keyframe> keyList;
};

} // namespace engine
