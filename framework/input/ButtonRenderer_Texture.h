#pragma once
// Gives a renderer's own material the up or the down main texture (an empty
// target is looked up as the sprite renderer of the object).
#include "framework/input/ButtonRenderer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace UniButton {

class ButtonRenderer_Texture : public ButtonRenderer {
public:
    engine::Ref<engine::Renderer> spriteRenderer;
    std::shared_ptr<engine::Texture2D> spriteUp;
    std::shared_ptr<engine::Texture2D> spriteDown;

protected:
    void FindTarget() override {
        if (!spriteRenderer)
            spriteRenderer = GetComponent<engine::SpriteRenderer>();
    }
    bool HasTarget() const override { return static_cast<bool>(spriteRenderer); }
    void SetUp() override { spriteRenderer->material()->SetMainTexture(spriteUp); }
    void SetDown() override { spriteRenderer->material()->SetMainTexture(spriteDown); }
};

} // namespace UniButton
