#pragma once
// Puts its object's renderer on a sorting layer and order once, on creation,
// unless the game is paused then.
#include "engine/core/Behaviour.h"

#include <string>

namespace UniApplication {

class SortingLayer : public engine::Behaviour {
public:
    SortingLayer() { SetReceivesFrameCallbacks(false); }

    std::string sortingLayerName = "Default";
    int orderInLayer = 0;

    void UpdateSortingLayer();
    void Awake() override { UpdateSortingLayer(); }
};

} // namespace UniApplication
