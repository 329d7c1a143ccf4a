/*
 * Plugs a sprite renderer into the button renderer base, swapping its sprite whenever the base
 * asks for the up or the down look.
 */
#pragma once
// Shows the up or the down sprite on a sprite renderer.
#include "framework/input/ButtonRenderer.h"

#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace UniButton {

class ButtonRenderer_SpriteTexture : public ButtonRenderer {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::Sprite> spriteUp;
    std::shared_ptr<engine::Sprite> spriteDown;

protected:
    void FindTarget() override {
        if (!spriteRenderer)
            spriteRenderer = GetComponent<engine::SpriteRenderer>();
    }
    bool HasTarget() const override { return static_cast<bool>(spriteRenderer); }
    // No null test is needed on the renderer, because the base asks HasTarget before it calls
    // SetUp or SetDown.
    void SetUp() override { spriteRenderer->sprite = spriteUp; }
    void SetDown() override { spriteRenderer->sprite = spriteDown; }
};

} // namespace UniButton
