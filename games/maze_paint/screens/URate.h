#pragma once
// Asks for a review after a won rate level (10, 40, 70, ... by default).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace maze_paint {

class URate : public engine::Behaviour {
public:
    URate() = default;
    void Start() override;
    void OnLevelEndEvent(bool victory);

private:
    engine::Subscription levelEndSubscription;
};

} // namespace maze_paint
