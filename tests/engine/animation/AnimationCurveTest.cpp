/*
 * Evaluates curves at chosen times against values worked out by hand, then edits key lists and
 * checks the order and the returned indices. The first test is a table of labelled cases, so a new
 * curve shape or wrap mode needs one more row. The second follows a single curve through adding,
 * moving and removing keys, where each step builds on the keys left by the one before.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The curve is taken by value, so the one ramp below can serve three cases with different wrap
// modes.
AnimationCurve Wrapped(AnimationCurve curve, WrapMode pre, WrapMode post) {
    curve.preWrapMode = pre;
    curve.postWrapMode = post;
    return curve;
}

struct CurveCase {
    std::string label;
    AnimationCurve curve;
    float time;
    float expected;
};

TEST(AnimationCurveTest, EvaluatesWorkedValues) {
    const float inf = std::numeric_limits<float>::infinity();
    // Hermite with h10 = s^3 - 2s^2 + s and h11 = s^3 - s^2: at s = 0.5 a
    // rise of slope 2 then a fall of slope -2 meets at 0.125*2 + 0.125*2.
    AnimationCurve hump{Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 0.0f, -2.0f, 0.0f)};
    AnimationCurve ramp = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Ease in-out follows 3s^2 - 2s^3: at s = 0.25 that is 0.1875 - 0.03125 = 0.15625. Past the
    // end at 1.25, a loop reads the ramp at 0.25 while ping-pong reads it on the way back, at 2 -
    // 1.25 = 0.75.
    const std::vector<CurveCase> cases = {
        {"linear inside", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 0.5f, 1.0f},
        {"linear at the end key", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 2.0f, 4.0f},
        {"clamped after the last key", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 3.0f, 4.0f},
        {"clamped before the first key", AnimationCurve::Linear(1.0f, 3.0f, 2.0f, 4.0f), -5.0f, 3.0f},
        {"ease in-out, a quarter in", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
        {"ease in-out, half way", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0.5f},
        {"ease in-out, three quarters", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.75f, 0.84375f},
        {"ease in-out over a shifted span", AnimationCurve::EaseInOut(2.0f, 10.0f, 4.0f, 20.0f), 3.0f, 15.0f},
        {"tangents shape the middle", hump, 0.5f, 0.5f},
        {"constant", AnimationCurve::Constant(0.0f, 1.0f, 3.0f), 0.7f, 3.0f},
        {"infinite tangent is a step", AnimationCurve{Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 5.0f, inf, 0.0f)},
         0.99f, 1.0f},
        {"loop after the end", Wrapped(ramp, WrapMode::Clamp, WrapMode::Loop), 1.25f, 0.25f},
        {"ping-pong after the end", Wrapped(ramp, WrapMode::Clamp, WrapMode::PingPong), 1.25f, 0.75f},
        {"loop before the start", Wrapped(ramp, WrapMode::Loop, WrapMode::Clamp), -0.25f, 0.75f},
        {"single key everywhere", AnimationCurve{Keyframe(3.0f, 7.0f)}, -100.0f, 7.0f},
        {"no key is zero", AnimationCurve{}, 1.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.label;
}

TEST(AnimationCurveTest, KeysStayInTimeOrderAndOnePerTime) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed. The key at 0 goes in front of the one at 2
    // and so gets index 0 as well; the key at 1 then lands between them.
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1); // already a key there
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 10.0f);
    EXPECT_EQ(curve.keys().front().value, 0.0f);

    // Times 0, 1, 2 become 1, 2, 3, so the moved key is reported at its new index 2 and the others
    // shift down.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 30.0f)), 2);
    EXPECT_EQ(curve.keys().back().value, 30.0f);
    // A refused move must not lose the key: removing one key afterwards leaves two of the three.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.0f, 0.0f)), -1); // would collide with the key at 2
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);

    // The constructor sorts its keys, and of the two at time 1 the earlier in the list wins: value
    // 1 stays and 9 is dropped.
    AnimationCurve unsorted(std::vector<Keyframe>{Keyframe(1.0f, 1.0f), Keyframe(0.0f, 5.0f), Keyframe(1.0f, 9.0f)});
    ASSERT_EQ(unsorted.length(), 2);
    EXPECT_EQ(unsorted.keys().front().value, 5.0f);
    EXPECT_EQ(unsorted.keys().back().value, 1.0f);
}

} // namespace
