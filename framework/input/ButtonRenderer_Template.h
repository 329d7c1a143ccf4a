#pragma once
// The starting point for a new renderer: both looks empty.
#include "framework/input/ButtonRenderer.h"

namespace UniButton {

class ButtonRenderer_Template : public ButtonRenderer {
protected:
    void SetUp() override {}
    void SetDown() override {}
};

} // namespace UniButton
