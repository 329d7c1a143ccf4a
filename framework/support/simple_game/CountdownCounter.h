#pragma once
// Shows the continue countdown's remaining time rounded up (5 ... 1, then 0).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace GameFramework::SimpleGame {

class CountdownCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textComponent;

    void Update() override;
};

} // namespace GameFramework::SimpleGame
