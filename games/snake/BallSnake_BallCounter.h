#pragma once
// The number of balls, riding on the head; hidden once the chain is empty.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

namespace Quarnish {

class BallSnake;

class BallSnake_BallCounter : public engine::Behaviour {
public:
    engine::Ref<BallSnake> ballSnake;
    engine::Ref<engine::TextMesh> valueTextComponent;
    bool place = true;

    void LateUpdate() override;

private:
    int shown = -1;
};

} // namespace Quarnish
