#pragma once
// The paint animation of a tile: its animator plays "_anim Tile Paint" on
// every cover (a short pulse of the floor whose event may swap the floor's
// colour), and the painted material is set once, when the tile view is
// painted. "_anim Tile Victory" is the same pulse, played with the bool
// "Victory" set; themes with the victory colour animation play it on a won
// level, in a diagonal wave from the corner at (0, 0).
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace maze_paint {

class ThemeData;
class TileView;

class PaintedTileAnimatorController : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    static constexpr const char* PAINT_STATE = "_anim Tile Paint";
    static constexpr const char* VICTORY_STATE = "_anim Tile Victory";
    static constexpr float PULSE_SCALE = 1.18f;
    static constexpr float PULSE_TIME = 0.2f;

    float LaunchDelay = 0.2f;
    float ColorLerp = 0.75f;
    engine::Ref<engine::Animator> animator;
    engine::Ref<TileView> tileView;
    engine::Ref<engine::GameObject> tileBackground;
    engine::Ref<engine::Renderer> renderer;

    PaintedTileAnimatorController() = default;
    PaintedTileAnimatorController(const PaintedTileAnimatorController& other)
        : Behaviour(other), LaunchDelay(other.LaunchDelay), ColorLerp(other.ColorLerp), animator(other.animator),
          tileView(other.tileView), tileBackground(other.tileBackground), renderer(other.renderer) {}

    // The tile animator's states: the paint and victory pulses of the child `floorPath`, each firing
    // Animator_SwapColorMaterial halfway, and an idle default state.
    static std::shared_ptr<engine::AnimatorController> TileAnimatorController(const std::string& floorPath);

    void Start() override;
    void PlayPaintAnimation();
    void OnTilePainted(const std::shared_ptr<engine::Material>& mat);
    void OnLevelEnd(bool victory);
    float GetVictoryAnimationDelay() const;
    void PlayVictoryAnimation();
    void Animator_SwapColorMaterial();
    void PaintInRandomColor();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    int PlayCount() const { return playCount; }

private:
    bool BlockTiles() const;

    std::shared_ptr<ThemeData> theme;
    engine::Subscription coverSubscription, levelEndSubscription;
    int playCount = 0;
};

} // namespace maze_paint
