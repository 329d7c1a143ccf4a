#pragma once
// The field's south border (shown with block tiles): once the theme's
// materials are ready, every renderer takes the shared wall material.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace maze_paint {

class SouthBorder : public engine::Behaviour {
public:
    bool isLight = true;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    SouthBorder() = default;
    SouthBorder(const SouthBorder& other) = default;

    void Start() override;
    void Init();
};

} // namespace maze_paint
