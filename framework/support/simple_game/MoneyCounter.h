/*
 * Declares a counter whose text is rewritten in full from the stored value, so it needs no
 * MoneyManager instance and keeps no amount of its own.
 */
#pragma once
// Shows the stored money.
#include "framework/support/SubscriptionSlot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace GameFramework::SimpleGame {

class MoneyCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textComponent;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { listening.Reset(); }

private:
    void Refresh();
    SubscriptionSlot listening;
};

} // namespace GameFramework::SimpleGame
