/*
 * Ties a cached value to the text overloads of DataStorage.
 */
#pragma once
#include "games/maze_paint/store/StoredValue.h"

#include <string>

namespace maze_paint {

class StoredStringValue final : public StoredValue<std::string> {
public:
    StoredStringValue(std::string id, DataStorage* d, std::string defaultValue)
        : StoredValue(std::move(id), d, std::move(defaultValue)) {
        // Until this runs the cached text is empty, whatever the default. Comparison in SetValue
        // is exact, so a change of letter case counts as a change.
        Load();
    }

protected:
    void Store(const std::string& key, const std::string& newVal) override { _dataStorage->SetValue(key, newVal); }
    std::string Read(const std::string& key, const std::string& defaultValue) override {
        return _dataStorage->GetValue(key, defaultValue);
    }
};

} // namespace maze_paint
