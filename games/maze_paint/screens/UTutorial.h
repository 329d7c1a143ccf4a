#pragma once
// The first level's hint: shown until the first slide, never on later levels.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace maze_paint {

class UTutorial : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> tutorialRoot;

    UTutorial() = default;
    void Start() override;
    void Hide();

private:
    engine::Subscription moveSubscription, scoreSubscription;
};

} // namespace maze_paint
