#pragma once
// Opens its popup when the rate manager asks for a rating. It listens from
// its first frame on, so its object must be active when the scene starts.
#include "framework/support/SubscriptionSlot.h"
#include "framework/support/simple_game/rate/RatePopUp.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameFramework::SimpleGame::Rate {

class OpenRatePopUp : public engine::Behaviour {
public:
    engine::Ref<RatePopUp> popUp;

    void Start() override;
    void OnDestroy() override { listening.Reset(); }

private:
    SubscriptionSlot listening;
};

} // namespace GameFramework::SimpleGame::Rate
