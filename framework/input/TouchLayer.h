#pragma once
// Named touch layers with numeric ids (a layer's id is its position, 0 at
// the bottom) that rank controllers before their sorting order. Created on
// first use as a scene object named "TouchLayer".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace UniButton {

class TouchLayer : public engine::Behaviour {
public:
    // -1 for a name not in the table.
    static int TouchLayerNameToID(const std::string& name);
    // "" for an id outside the table.
    static std::string TouchLayerIDToName(int id);
    // Moves or adds the name to the top: its id becomes the highest.
    static void AddLayerOnTop(const std::string& name);
    // The layers above it move down by one.
    static void RemoveLayer(const std::string& name);

    void Awake() override;

private:
    static TouchLayer& Instance();
    int _TouchLayerNameToID(const std::string& name) const;
    std::string _TouchLayerIDToName(int id) const;
    void _AddLayerOnTop(const std::string& name);
    void _RemoveLayer(const std::string& name);
    void RebuildIds();

    static inline engine::Ref<TouchLayer> ms_oInstance;

    std::vector<std::string> touchLayerNames;
    std::map<std::string, int> touchLayerIDByName;
};

} // namespace UniButton
