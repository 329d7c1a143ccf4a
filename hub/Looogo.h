#pragma once
// The start-up scene: a 6-second loading bar, the privacy popup on the first
// launch, the splash ad on later launches, then the hub.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Scrollbar;
}

namespace hub {

class Looogo : public engine::Behaviour {
public:
    float _maxTimeLoading = 6.0f;
    float _currentLoading = 0.0f;
    engine::Ref<engine::Scrollbar> _scroll;

    void Start() override;
    void Update() override;
};

} // namespace hub
