#pragma once
// Easing curves for tweens: each maps the normalised time of a loop, 0..1, to
// the normalised progress of the value. Every curve gives exactly 0 at 0 and 1
// at 1; Back and Elastic overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    // The ease a tween gets when none is set. Sequences default to Linear.
    static constexpr Ease DEFAULT = Ease::OutQuad;

    // `t` is clamped to [0, 1].
    static float Evaluate(Ease ease, float t);
    static const char* Name(Ease ease);
};

} // namespace engine
