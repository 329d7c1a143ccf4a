#pragma once
// One stored value: its key, default, cached copy and change event. The
// store is read once, when the value is made; a set that changes the value
// writes it and then raises the event.
#include "games/maze_paint/store/DataStorage.h"

#include "engine/core/Event.h"

#include <string>

namespace maze_paint {

template <class T> class StoredValue {
public:
    StoredValue(std::string id, DataStorage* d, T defaultValue)
        : _dataStorage(d), _id(std::move(id)), _defaultValue(std::move(defaultValue)) {}
    virtual ~StoredValue() = default;
    StoredValue(const StoredValue&) = delete;
    StoredValue& operator=(const StoredValue&) = delete;

    const T& Value() const { return _valueHashed; }
    void SetValue(T value) {
        if (value == _valueHashed)
            return;
        _valueHashed = std::move(value);
        Store(_id, _valueHashed);
        OnValueChangedEvent.Raise();
    }
    void Reset() { SetValue(_defaultValue); }
    const std::string& Key() const { return _id; }

    engine::Event<> OnValueChangedEvent;

protected:
    // Concrete values call it from their constructor, once the binding exists.
    void Load() { _valueHashed = Read(_id, _defaultValue); }
    virtual void Store(const std::string& key, const T& newVal) = 0;
    virtual T Read(const std::string& key, const T& defaultValue) = 0;

    DataStorage* _dataStorage;

private:
    std::string _id;
    T _defaultValue;
    T _valueHashed{};
};

} // namespace maze_paint
