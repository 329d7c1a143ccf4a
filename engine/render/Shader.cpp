/*
 * Hands out integer ids for property names from one table shared by the whole process, and tells
 * lit shaders from unlit ones by name. A mutex guards both directions of the lookup.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

struct PropertyTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    // A deque keeps references to its elements valid when it grows at the end, so IDToProperty can
    // return one that outlives the lock.
    std::deque<std::string> names;
};

PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

} // namespace

int Shader::PropertyToID(const std::string& name) {
    PropertyTable& table = Table();
    std::lock_guard lock(table.mutex);
    // The next id is the current count of names, so the first name gets 0 and names[id] is always
    // its text. A known name keeps its id.
    auto [it, added] = table.ids.try_emplace(name, static_cast<int>(table.names.size()));
    if (added)
        table.names.push_back(name);
    return it->second;
}

const std::string& Shader::IDToProperty(int id) {
    static const std::string none;
    PropertyTable& table = Table();
    std::lock_guard lock(table.mutex);
    return id >= 0 && id < static_cast<int>(table.names.size()) ? table.names[static_cast<std::size_t>(id)] : none;
}

bool Shader::IsLit(const std::string& shaderName) {
    for (const char* prefix : {"Unlit", "Sprites", "UI"})
        if (shaderName.rfind(prefix, 0) == 0)
            return false;
    return true;
}

} // namespace engine
