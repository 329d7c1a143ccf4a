#pragma once
// Holds the render queue of one material.
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>

namespace UniApplication {

class RenderQueueOverride_Material : public engine::Behaviour {
public:
    int renderQueue = 3000;
    std::shared_ptr<engine::Material> material;

    void Update() override {
        if (material && material->renderQueue != renderQueue)
            material->renderQueue = renderQueue;
    }
};

} // namespace UniApplication
