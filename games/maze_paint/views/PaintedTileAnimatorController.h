#pragma once
// The paint animation of a tile: a short pulse of the floor on every cover,
// and the painted material set once, when the tile view is painted.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace maze_paint {

class Tile;
class TileView;

class PaintedTileAnimatorController : public engine::Behaviour {
public:
    static constexpr float PULSE_SCALE = 1.18f;
    static constexpr float PULSE_TIME = 0.1f;

    float LaunchDelay = 0.2f;
    float ColorLerp = 0.75f;
    engine::Ref<TileView> tileView;
    engine::Ref<engine::Transform> animated;
    engine::Ref<engine::Renderer> renderer;

    PaintedTileAnimatorController() = default;
    PaintedTileAnimatorController(const PaintedTileAnimatorController& other)
        : Behaviour(other), LaunchDelay(other.LaunchDelay), ColorLerp(other.ColorLerp), tileView(other.tileView),
          animated(other.animated), renderer(other.renderer) {}

    void Start() override;
    void PlayPaintAnimation();
    void OnTilePainted(const std::shared_ptr<engine::Material>& mat);
    float GetVictoryAnimationDelay() const;
    int PlayCount() const { return playCount; }

private:
    engine::Subscription coverSubscription;
    int playCount = 0;
    bool playAnimation = true;
};

} // namespace maze_paint
