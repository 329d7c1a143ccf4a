#pragma once
// The maze game's typed access to the settings store. Booleans are stored as
// the integers 1 and 0 and read as true only when exactly 1.
#include <cstdint>
#include <string>

namespace maze_paint {

class DataStorage {
public:
    std::string GetValue(const std::string& key, const std::string& val) const;
    void SetValue(const std::string& key, const std::string& val);
    int GetValue(const std::string& key, int val) const;
    void SetValue(const std::string& key, int val);
    float GetValue(const std::string& key, float val) const;
    void SetValue(const std::string& key, float val);
    bool GetValue(const std::string& key, bool val) const;
    void SetValue(const std::string& key, bool state);
    std::int64_t GetValue(const std::string& key, std::int64_t val) const;
    void SaveData();
};

} // namespace maze_paint
