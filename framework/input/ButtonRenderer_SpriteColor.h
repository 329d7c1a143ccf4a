#pragma once
// Tints a sprite renderer.
#include "framework/input/ButtonColor.h"
#include "framework/input/ButtonRenderer.h"

#include "engine/render/SpriteRenderer.h"

namespace UniButton {

class ButtonRenderer_SpriteColor : public ButtonRenderer {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color colorUp = engine::Color::white();
    engine::Color colorDown = engine::Color::black();
    bool dontControlAlpha = false;

protected:
    void FindTarget() override {
        if (!spriteRenderer)
            spriteRenderer = GetComponent<engine::SpriteRenderer>();
    }
    bool HasTarget() const override { return static_cast<bool>(spriteRenderer); }
    void SetUp() override { SetColor(colorUp); }
    void SetDown() override { SetColor(colorDown); }

private:
    void SetColor(const engine::Color& color) {
        spriteRenderer->color = ButtonColor::Resolve(color, spriteRenderer->color, dontControlAlpha);
    }
};

} // namespace UniButton
