#pragma once
// The look of a gem: its shape is a child of the gem's object; the view hears
// the collection and changes nothing (the gem's object goes with it).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace maze_paint {

class Gem;

class GemView : public engine::Behaviour {
public:
    engine::Ref<Gem> gem;

    GemView() = default;
    GemView(const GemView& other) : Behaviour(other), gem(other.gem) {}

    void Start() override;
    void OnGemCollected() {}

private:
    engine::Subscription collectedSubscription;
};

} // namespace maze_paint
