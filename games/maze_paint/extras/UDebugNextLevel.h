#pragma once
// Wins the level at once; shown only in a development build of the engine.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace maze_paint {

class UDebugNextLevel : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    UDebugNextLevel() = default;

    void Start() override;
    void OnButtonClick();
};

} // namespace maze_paint
