/*
 * Looks up sorting layers by name, id and position. The table itself lives in RenderSystem, so
 * nothing is cached here and each call reads the current layers.
 */
#include "engine/render/SortingLayer.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void SortingLayer::SetLayers(const std::vector<std::string>& backToFront) {
    RenderSystem::Get().SetSortingLayers(backToFront);
}

std::vector<SortingLayerInfo> SortingLayer::layers() {
    return RenderSystem::Get().SortingLayers();
}

int SortingLayer::NameToID(const std::string& name) {
    for (const SortingLayerInfo& layer : RenderSystem::Get().SortingLayers())
        if (layer.name == name)
            return layer.id;
    LogWarning("Sorting layer '" + name + "' is not defined; using Default");
    // Id 0 is Default, so a misspelt name still yields a usable layer.
    return 0;
}

// Unlike NameToID, an unknown id logs nothing.
std::string SortingLayer::IDToName(int id) {
    for (const SortingLayerInfo& layer : RenderSystem::Get().SortingLayers())
        if (layer.id == id)
            return layer.name;
    return "";
}

int SortingLayer::GetLayerValueFromID(int id) {
    return RenderSystem::Get().SortingLayerValue(id);
}

// Goes through the id, so an unknown name logs the warning and gets Default's position.
int SortingLayer::GetLayerValueFromName(const std::string& name) {
    return GetLayerValueFromID(NameToID(name));
}

} // namespace engine
