#pragma once
// The privacy control's holder; it has no behaviour of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace taxi {

class PrivacyButtonControl : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btnManageGDPRConsent;
};

} // namespace taxi
