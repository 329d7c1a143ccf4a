/*
 * Keeps one table from type to priority for the whole process. Zero is never stored: Set erases
 * the entry instead, and Of reads a missing type as 0. Changes are passed to the engine, if one
 * exists, so it can reorder the behaviours it already holds.
 */
#include "engine/core/ExecutionOrder.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <unordered_map>

namespace engine {
namespace {
std::unordered_map<std::type_index, int>& Table() {
    static std::unordered_map<std::type_index, int> table;
    return table;
}
} // namespace

void ExecutionOrder::Set(std::type_index type, int order) {
    auto& table = Table();
    auto it = table.find(type);
    if (order == 0) {
        if (it == table.end())
            return;
        table.erase(it);
    } else if (it != table.end() && it->second == order) {
        return;
    } else {
        table[type] = order;
    }
    if (Engine::Exists())
        Engine::Current().OnExecutionOrderChanged();
}

int ExecutionOrder::Of(std::type_index type) {
    const auto& table = Table();
    if (table.empty())
        return 0;
    auto it = table.find(type);
    return it == table.end() ? 0 : it->second;
}

int ExecutionOrder::Of(const Component& component) {
    // typeid of the reference gives the dynamic type, so a setting on a base class doesn't apply
    // to derived ones.
    return Of(std::type_index(typeid(component)));
}

void ExecutionOrder::Clear() {
    Table().clear();
    if (Engine::Exists())
        Engine::Current().OnExecutionOrderChanged();
}

} // namespace engine
