#pragma once
// Plays the sound manager's click clip whenever the UI button on its object
// is clicked.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Button;
}

namespace helpers {

class USoundOnClick : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _button;
    std::uint64_t clickListener = 0;
};

} // namespace helpers
