/*
 * Maps each overload to the PlayerPrefs call for its type; the default given to a getter goes
 * along with the key. Pass text as a std::string, not as a literal: a literal converts to bool
 * before it converts to std::string, so it would pick the bool overload.
 */
#include "games/maze_paint/store/DataStorage.h"

#include "engine/store/PlayerPrefs.h"

namespace maze_paint {

using engine::PlayerPrefs;

std::string DataStorage::GetValue(const std::string& key, const std::string& val) const {
    return PlayerPrefs::GetString(key, val);
}
void DataStorage::SetValue(const std::string& key, const std::string& val) {
    PlayerPrefs::SetString(key, val);
}
int DataStorage::GetValue(const std::string& key, int val) const {
    return PlayerPrefs::GetInt(key, val);
}
void DataStorage::SetValue(const std::string& key, int val) {
    PlayerPrefs::SetInt(key, val);
}
float DataStorage::GetValue(const std::string& key, float val) const {
    return PlayerPrefs::GetFloat(key, val);
}
void DataStorage::SetValue(const std::string& key, float val) {
    PlayerPrefs::SetFloat(key, val);
}
bool DataStorage::GetValue(const std::string& key, bool val) const {
    return PlayerPrefs::GetInt(key, val ? 1 : 0) == 1;
}
void DataStorage::SetValue(const std::string& key, bool state) {
    PlayerPrefs::SetInt(key, state ? 1 : 0);
}
std::int64_t DataStorage::GetValue(const std::string& key, std::int64_t val) const {
    return static_cast<std::int64_t>(PlayerPrefs::GetFloat(key, static_cast<float>(val)));
}
// The setters don't call this; BasePlayerAccount does after a scene load.
void DataStorage::SaveData() {
    PlayerPrefs::Save();
}

} // namespace maze_paint
