/*
 * Keeps a unit vector along x or y, fed by a touch controller's swipe event and read through the
 * static instance.
 */
#pragma once
// Swipe steering: the direction of the last swipe, up before any.
#include "framework/support/SubscriptionSlot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace UniButton {
class TouchButtonController;
}

namespace Quarnish {

class GameSwipe : public engine::Behaviour {
public:
    engine::Ref<UniButton::TouchButtonController> touchButtonController;
    // Set to up in Awake, so a duplicate that lost the claim keeps the default value.
    engine::Vector3 direction;

    static GameSwipe* Instance() { return instance.get(); }
    const engine::Vector3& CurrentDirection() const { return direction; }

    void OnSwipe(bool started);

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<GameSwipe> instance;
    // The callback captures this, so OnDestroy has to reset it.
    GameFramework::SubscriptionSlot swiping;
};

} // namespace Quarnish
