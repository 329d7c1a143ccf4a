/*
 * Ties a cached value to the integer overloads of DataStorage.
 */
#pragma once
#include "games/maze_paint/store/StoredValue.h"

#include <string>

namespace maze_paint {

class StoredIntValue final : public StoredValue<int> {
public:
    StoredIntValue(std::string id, DataStorage* d, int defaultValue)
        : StoredValue(std::move(id), d, std::move(defaultValue)) {
        // Load calls the virtual Read, which the base constructor could not reach. It raises no
        // change event.
        Load();
    }

protected:
    void Store(const std::string& key, const int& newVal) override { _dataStorage->SetValue(key, newVal); }
    int Read(const std::string& key, const int& defaultValue) override {
        return _dataStorage->GetValue(key, defaultValue);
    }
};

} // namespace maze_paint
