#pragma once
// A link label: a click opens the address its child label shows.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace taxi {

class URLButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> thisButton;

    void Awake() override;

private:
    void Open();
};

} // namespace taxi
