#pragma once
// Assigns the up or the down material to a renderer.
#include "framework/input/ButtonRenderer.h"

#include "engine/render/Renderer.h"

#include <memory>

namespace UniButton {

class ButtonRenderer_Material : public ButtonRenderer {
public:
    engine::Ref<engine::Renderer> buttonRenderer;
    std::shared_ptr<engine::Material> up;
    std::shared_ptr<engine::Material> down;

protected:
    bool HasTarget() const override { return static_cast<bool>(buttonRenderer); }
    void SetUp() override { buttonRenderer->SetMaterial(up); }
    void SetDown() override { buttonRenderer->SetMaterial(down); }
};

} // namespace UniButton
