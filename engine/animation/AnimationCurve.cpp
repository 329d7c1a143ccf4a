/*
 * Keeps keys sorted by time, with no two at the same time, and evaluates the curve between them.
 * SetKeys, AddKey and MoveKey uphold that order, and Evaluate depends on it for its binary search
 * and for segments of non-zero width. Evaluate first deals with curves of fewer than two keys,
 * then maps the time into the key range with WrapTime, finds the two neighbouring keys and lets
 * Segment interpolate.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so the result is a single key with the start value.
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    // Both facing tangents equal the slope, which makes the cubic a straight line: from (1, 0) to
    // (3, 4) the slope is 2 and time 2 gives 2.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe(timeStart, value)};
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The stable sort keeps keys of equal time in the order given, and unique needs them side by
    // side.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    // Two keys at one time would make a zero-width segment: the first wins.
    keys.erase(
        std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
        keys.end());
    keyList = std::move(keys);
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one, so a key at the same time can only be
    // here.
    auto at = std::lower_bound(keyList.begin(), keyList.end(), key, ByTime);
    if (at != keyList.end() && at->time == key.time)
        return -1;
    at = keyList.insert(at, key);
    return static_cast<int>(at - keyList.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length())
        return -1;
    // Checked before erasing, so a refused move leaves the curve unchanged. With keys at 0, 1 and
    // 2, moving key 0 to 1.5 returns index 1.
    for (int i = 0; i < length(); ++i)
        if (i != index && keyList[static_cast<std::size_t>(i)].time == key.time)
            return -1;
    keyList.erase(keyList.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length())
        return;
    keyList.erase(keyList.begin() + index);
}

float AnimationCurve::WrapTime(float time) const {
    float first = keyList.front().time;
    float last = keyList.back().time;
    float span = last - first;
    if (time < first) {
        if (preWrapMode == WrapMode::Loop)
            return first + Mathf::Repeat(time - first, span);
        if (preWrapMode == WrapMode::PingPong)
            return first + Mathf::PingPong(time - first, span);
        return first;
    }
    if (time > last) {
        if (postWrapMode == WrapMode::Loop)
            return first + Mathf::Repeat(time - first, span);
        if (postWrapMode == WrapMode::PingPong)
            return first + Mathf::PingPong(time - first, span);
        return last;
    }
    return time;
}

float AnimationCurve::Segment(const Keyframe& a, const Keyframe& b, float time) {
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
        return a.value;
    // s runs from 0 to 1 across the segment, so the tangents, given per unit of time, are scaled
    // by dt below.
    float dt = b.time - a.time;
    float s = (time - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (keyList.empty())
        return 0.0f;
    if (keyList.size() == 1)
        return keyList.front().value;
    // NaN fails each comparison below, so the search would return end(), which must not be
    // dereferenced.
    if (std::isnan(time))
        return keyList.front().value;
    time = WrapTime(time);
    if (time <= keyList.front().time)
        return keyList.front().value;
    if (time >= keyList.back().time)
        return keyList.back().value;
    // The end checks above leave a time strictly inside the range, so both neighbours exist. A
    // time exactly on a key starts the segment to its right, so a step changes value right at the
    // key.
    auto right =
        std::upper_bound(keyList.begin(), keyList.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *right;
    const Keyframe& a = *(right - 1);
    return Segment(a, b, time);
}

} // namespace engine
