#pragma once
// After every frame: the group's opacity = 1 - (1 - the element's) x scale.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace vashk {

class LinkRendererAlphaToGroupAlpha : public engine::Behaviour {
public:
    engine::Ref<engine::Graphic> rendererFrom;
    engine::Ref<engine::CanvasGroup> groupTo;
    float scale = 1.0f;

    void UpdateLink();
    void LateUpdate() override { UpdateLink(); }
};

} // namespace vashk
