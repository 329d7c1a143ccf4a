#pragma once
// The plain ball's look: its colour from the level's scheme, and a short
// squash at each wall it hits.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace maze_paint {

class CrelunePlayerController;
class ThemeMaterials;

class PlayerView : public engine::Behaviour {
public:
    engine::Ref<CrelunePlayerController> playerController;
    engine::Ref<engine::Renderer> ballRenderer;
    bool SetupBallColorEnabled = true;

    PlayerView() = default;
    PlayerView(const PlayerView& other)
        : Behaviour(other), playerController(other.playerController), ballRenderer(other.ballRenderer),
          SetupBallColorEnabled(other.SetupBallColorEnabled) {}

    void Start() override;
    void Init();
    void SetupBallColor();

private:
    void OnCollision();

    engine::Ref<ThemeMaterials> _worldColorManager;
    engine::Subscription collisionSubscription;
};

} // namespace maze_paint
