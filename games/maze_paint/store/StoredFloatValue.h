/*
 * Ties a cached value to the float overloads of DataStorage. Since SetValue skips equal values and
 * NaN never equals itself, setting NaN writes and raises the event each time.
 */
#pragma once
#include "games/maze_paint/store/StoredValue.h"

#include <string>

namespace maze_paint {

class StoredFloatValue final : public StoredValue<float> {
public:
    StoredFloatValue(std::string id, DataStorage* d, float defaultValue)
        : StoredValue(std::move(id), d, std::move(defaultValue)) {
        Load();
    }

protected:
    void Store(const std::string& key, const float& newVal) override { _dataStorage->SetValue(key, newVal); }
    float Read(const std::string& key, const float& defaultValue) override {
        return _dataStorage->GetValue(key, defaultValue);
    }
};

} // namespace maze_paint
