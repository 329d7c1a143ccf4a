#pragma once
// Lifts the interface root's lower edge by the screen's top inset.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace bottle_flip {

class SafeScreenResizer : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> screenRoot;
    void Start() override;
    // Screen height minus the top edge of the safe area, in pixels.
    static float TopInset();
};

} // namespace bottle_flip
