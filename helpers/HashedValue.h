#pragma once
// A value that raises OnValueChangedEvent when it is set to a different one
// (compared with ==; two nulls are equal). Listeners read Value.
#include "engine/core/Event.h"

#include <utility>

namespace helpers {

template <class T> class HashedValue {
public:
    explicit HashedValue(T initial = T{}) : _valueHashed(std::move(initial)) {}

    const T& Value() const { return _valueHashed; }
    void SetValue(T value) {
        if (_valueHashed == value)
            return;
        _valueHashed = std::move(value);
        OnValueChangedEvent.Invoke();
    }

    engine::ControlEvent<> OnValueChangedEvent;

private:
    T _valueHashed;
};

} // namespace helpers
