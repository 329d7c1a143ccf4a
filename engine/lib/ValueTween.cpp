/*
 * Moves a value read through `getter` and written through `setter` from a start to an end, both
 * fixed either by MakeFrom or at the first step by Startup; Apply blends between them for the loop
 * it is given.
 */
#include "engine/lib/ValueTween.h"

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <algorithm>

namespace engine {

template <class T>
ValueTween<T>::ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
    : getter(std::move(getter)), setter(std::move(setter)), endValue(endValue), duration(std::max(0.0f, duration)) {}

// With a current value of 10 and a relative end of 3, the tween runs from 13 to 10. The mode is
// read here, so a later SetRelative changes nothing.
template <class T> bool ValueTween<T>::MakeFrom() {
    if (started || valuesFixed)
        return false;
    const T current = getter();
    startValue = relative ? current + endValue : endValue;
    finalValue = current;
    valuesFixed = true;
    setter(startValue);
    return true;
}

template <class T> void ValueTween<T>::Startup() {
    if (valuesFixed)
        return;
    startValue = getter();
    finalValue = relative ? startValue + endValue : endValue;
}

template <class T> void ValueTween<T>::Apply(float eased, int loopIndex) {
    const T change = finalValue - startValue;
    // The ends are written exactly, not through start + change.
    T value = eased == 0.0f ? startValue : eased == 1.0f ? finalValue : startValue + change * eased;
    // From 0 to 10, in loop 2 at eased 0.5, this gives 5 + 2 * 10 = 25.
    if (loopType == LoopType::Incremental && loopIndex > 0)
        value = value + change * static_cast<float>(loopIndex);
    setter(value);
}

// The template members are defined in this file, so a further value type needs a line here to
// link.
template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Vector4>;
template class ValueTween<Color>;

} // namespace engine
