#pragma once
// On the ball item's trigger: a ball entering it picks the item up.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quarnish {

class BallItem;

class BallItem_Collider : public engine::Behaviour {
public:
    engine::Ref<BallItem> ballItem;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace Quarnish
