#pragma once
// Colours a 3D text.
#include "framework/input/ButtonColor.h"
#include "framework/input/ButtonRenderer.h"

#include "engine/render/TextMesh.h"

namespace UniButton {

class ButtonRenderer_TextColor : public ButtonRenderer {
public:
    engine::Ref<engine::TextMesh> textMesh;
    engine::Color colorUp = engine::Color::white();
    engine::Color colorDown = engine::Color::black();
    bool dontControlAlpha = false;

protected:
    void FindTarget() override {
        if (!textMesh)
            textMesh = GetComponent<engine::TextMesh>();
    }
    bool HasTarget() const override { return static_cast<bool>(textMesh); }
    void SetUp() override { SetColor(colorUp); }
    void SetDown() override { SetColor(colorDown); }

private:
    void SetColor(const engine::Color& color) {
        textMesh->color = ButtonColor::Resolve(color, textMesh->color, dontControlAlpha);
    }
};

} // namespace UniButton
