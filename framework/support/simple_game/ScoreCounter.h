#pragma once
// Shows the current score; with hideZeroScore the text is off while the score
// is 0 or less.
#include "framework/support/SubscriptionSlot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace GameFramework::SimpleGame {

class ScoreCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textComponent;
    bool hideZeroScore = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { listening.Reset(); }

private:
    void Refresh();
    SubscriptionSlot listening;
};

} // namespace GameFramework::SimpleGame
