#pragma once
// Shows the stored best score from its first frame on.
#include "framework/support/SubscriptionSlot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace GameFramework::SimpleGame {

class BestScoreCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textComponent;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override { listening.Reset(); }

private:
    void Refresh();
    bool started = false;
    SubscriptionSlot listening;
};

} // namespace GameFramework::SimpleGame
