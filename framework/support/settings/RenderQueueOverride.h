#pragma once
// Holds the render queue of its renderer's material (the shared one, so
// every object using it follows, or the renderer's own copy).
#include "engine/core/Behaviour.h"

namespace UniApplication {

class RenderQueueOverride : public engine::Behaviour {
public:
    int renderQueue = 3000;
    bool useSharedMaterial = true;

    void Update() override;
};

} // namespace UniApplication
