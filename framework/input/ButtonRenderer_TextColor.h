/*
 * Plugs a text mesh into the colour renderer base, which picks the colour and then reads and
 * writes the target through these overrides.
 */
#pragma once
// Colours a 3D text.
#include "framework/input/ButtonRenderer_Color.h"

#include "engine/render/TextMesh.h"

namespace UniButton {

class ButtonRenderer_TextColor : public ButtonRenderer_Color {
public:
    engine::Ref<engine::TextMesh> textMesh;

protected:
    void FindTarget() override {
        if (!textMesh)
            textMesh = GetComponent<engine::TextMesh>();
    }
    bool HasTarget() const override { return static_cast<bool>(textMesh); }
    // The base asks for this only when dontControlAlpha is set.
    engine::Color TargetColor() const override { return textMesh->color; }
    void AssignColor(const engine::Color& color) override { textMesh->color = color; }
};

} // namespace UniButton
