#pragma once
// A tween of one value read and written through a getter and a setter.
// Instantiated in ValueTween.cpp for float, Vector2, Vector3, Vector4 and
// Color.
#include "engine/lib/TweenCore.h"

#include <functional>

namespace engine {

template <class T> class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);

    float LoopDuration() const override { return duration; }
    bool MakeFrom() override;

private:
    void Startup() override;
    void Apply(float eased, int loopIndex) override;

    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue;
    float duration;
    T startValue{};
    T finalValue{};
    bool valuesFixed = false; // From fixed them at creation
};

} // namespace engine
