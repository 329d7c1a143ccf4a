/*
 * Plugs a sprite renderer into the colour renderer base, which picks the colour and then reads and
 * writes the target through these overrides.
 */
#pragma once
// Tints a sprite renderer.
#include "framework/input/ButtonRenderer_Color.h"

#include "engine/render/SpriteRenderer.h"

namespace UniButton {

class ButtonRenderer_SpriteColor : public ButtonRenderer_Color {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

protected:
    void FindTarget() override {
        // A target that is already assigned wins over the one on this object.
        if (!spriteRenderer)
            spriteRenderer = GetComponent<engine::SpriteRenderer>();
    }
    bool HasTarget() const override { return static_cast<bool>(spriteRenderer); }
    engine::Color TargetColor() const override { return spriteRenderer->color; }
    void AssignColor(const engine::Color& color) override { spriteRenderer->color = color; }
};

} // namespace UniButton
