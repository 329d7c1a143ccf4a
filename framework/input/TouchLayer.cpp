/*
 * Holds an ordered list of unique names and a map from name to position, kept in step by
 * rebuilding the map after each change to the list. The static calls go through Instance, which
 * creates the table on demand, so even a lookup can add an object to the scene.
 */
#include "framework/input/TouchLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticInstance.h"

#include <algorithm>

namespace UniButton {

void TouchLayer::Awake() {
    engine::ClaimInstance(ms_oInstance, this, engine::InstancePolicy::FirstStaysLogged);
}

TouchLayer& TouchLayer::Instance() {
    if (!ms_oInstance) {
        auto* created = engine::GameObject::Create("TouchLayer")->AddComponent<TouchLayer>();
        // Inside a scene build Awake waits; the table is needed now.
        if (!ms_oInstance)
            ms_oInstance = created;
    }
    return *ms_oInstance;
}

int TouchLayer::TouchLayerNameToID(const std::string& name) {
    return Instance()._TouchLayerNameToID(name);
}

std::string TouchLayer::TouchLayerIDToName(int id) {
    return Instance()._TouchLayerIDToName(id);
}

void TouchLayer::AddLayerOnTop(const std::string& name) {
    Instance()._AddLayerOnTop(name);
}

void TouchLayer::RemoveLayer(const std::string& name) {
    Instance()._RemoveLayer(name);
}

int TouchLayer::_TouchLayerNameToID(const std::string& name) const {
    auto it = touchLayerIDByName.find(name);
    return it == touchLayerIDByName.end() ? -1 : it->second;
}

std::string TouchLayer::_TouchLayerIDToName(int id) const {
    // The negative test must come before the cast to an unsigned index; it also turns the -1 of an
    // unknown name into an empty string.
    if (id < 0 || id >= static_cast<int>(touchLayerNames.size()))
        return "";
    return touchLayerNames[static_cast<std::size_t>(id)];
}

void TouchLayer::_AddLayerOnTop(const std::string& name) {
    // Erasing first keeps names unique. With A, B, C, adding A gives B, C, A: A goes from id 0 to
    // 2, and B and C each move down by one.
    std::erase(touchLayerNames, name);
    touchLayerNames.push_back(name);
    RebuildIds();
}

void TouchLayer::_RemoveLayer(const std::string& name) {
    if (std::erase(touchLayerNames, name) > 0)
        RebuildIds();
}

void TouchLayer::RebuildIds() {
    // Without the clear, a removed name would keep its old id.
    touchLayerIDByName.clear();
    for (std::size_t i = 0; i < touchLayerNames.size(); ++i)
        touchLayerIDByName[touchLayerNames[i]] = static_cast<int>(i);
}

} // namespace UniButton
