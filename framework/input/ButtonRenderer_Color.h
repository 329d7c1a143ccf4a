#pragma once
// The colour renderers: the up or the down colour on some target; with
// dontControlAlpha the target's current alpha is kept.
#include "framework/input/ButtonRenderer.h"

#include "engine/core/Color.h"

namespace UniButton {

class ButtonRenderer_Color : public ButtonRenderer {
public:
    engine::Color colorUp = engine::Color::white();
    engine::Color colorDown = engine::Color::black();
    bool dontControlAlpha = false;

protected:
    virtual engine::Color TargetColor() const = 0;
    virtual void AssignColor(const engine::Color& color) = 0;

    void SetUp() override { SetColor(colorUp); }
    void SetDown() override { SetColor(colorDown); }

private:
    void SetColor(engine::Color color) {
        if (dontControlAlpha)
            color.a = TargetColor().a;
        AssignColor(color);
    }
};

} // namespace UniButton
