#pragma once
// The sorting layers of the project, back to front. "Default" always exists
// with id 0. 2D renderers sort by layer, then by order in layer, then by
// distance from the camera (far first).
#include <string>
#include <vector>

namespace engine {

struct SortingLayerInfo {
    int id = 0;
    std::string name;
};

class SortingLayer {
public:
    // Replaces the table; names missing "Default" get it at the front. Ids of
    // names already known are kept.
    static void SetLayers(const std::vector<std::string>& backToFront);
    static std::vector<SortingLayerInfo> layers();
    // An unknown name logs a warning and answers Default's id.
    static int NameToID(const std::string& name);
    static std::string IDToName(int id);
    // The position back to front (Default's position when unknown).
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(const std::string& name);
};

} // namespace engine
