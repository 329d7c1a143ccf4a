#pragma once
// The level label: "Level N".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace maze_paint {

class UCurrentLevel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> scoreText;

    UCurrentLevel() = default;
    void Start() override { DisplayScore(); }
    void DisplayScore();
};

} // namespace maze_paint
