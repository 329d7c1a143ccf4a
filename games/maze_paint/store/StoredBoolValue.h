#pragma once
// Stored as the integer 1 or 0; any other stored integer reads as false.
#include "games/maze_paint/store/StoredValue.h"

#include <string>

namespace maze_paint {

class StoredBoolValue final : public StoredValue<bool> {
public:
    StoredBoolValue(std::string id, DataStorage* d, bool defaultValue)
        : StoredValue(std::move(id), d, std::move(defaultValue)) {
        Load();
    }

protected:
    void Store(const std::string& key, const bool& newVal) override { _dataStorage->SetValue(key, newVal); }
    bool Read(const std::string& key, const bool& defaultValue) override {
        return _dataStorage->GetValue(key, defaultValue);
    }
};

} // namespace maze_paint
