#pragma once
// Tints a renderer's own material (an empty target is looked up as the
// sprite renderer of the object).
#include "framework/input/ButtonRenderer_Color.h"

#include "engine/render/SpriteRenderer.h"

namespace UniButton {

class ButtonRenderer_MaterialColor : public ButtonRenderer_Color {
public:
    engine::Ref<engine::Renderer> spriteRenderer;

protected:
    void FindTarget() override {
        if (!spriteRenderer)
            spriteRenderer = GetComponent<engine::SpriteRenderer>();
    }
    bool HasTarget() const override { return static_cast<bool>(spriteRenderer); }
    engine::Color TargetColor() const override { return spriteRenderer->material()->color(); }
    void AssignColor(const engine::Color& color) override { spriteRenderer->material()->SetColor(color); }
};

} // namespace UniButton
