#pragma once
// Tints a renderer's own material (an empty target is looked up as the
// sprite renderer of the object).
#include "framework/input/ButtonColor.h"
#include "framework/input/ButtonRenderer.h"

#include "engine/render/SpriteRenderer.h"

namespace UniButton {

class ButtonRenderer_MaterialColor : public ButtonRenderer {
public:
    engine::Ref<engine::Renderer> spriteRenderer;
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
        auto material = spriteRenderer->material();
        material->SetColor(ButtonColor::Resolve(color, material->color(), dontControlAlpha));
    }
};

} // namespace UniButton
