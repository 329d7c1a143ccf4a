/*
 * Plays a tile's paint and victory pulses and keeps its renderer's material in step with the tile.
 * Start subscribes to the level's end, to the player covering the tile and to the view's painted
 * event. The first leads to a delayed victory pulse, the second to a paint pulse, the third to a
 * new shared material. Halfway through either pulse an animation event comes back through
 * OnAnimationEvent and may recolour the tile at random.
 */
#include "games/maze_paint/views/PaintedTileAnimatorController.h"

#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/levels/WorldManager.h"
#include "games/maze_paint/views/TileView.h"

#include "helpers/Extensions.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace maze_paint {

// Paint and victory get separate clips of the same shape, both animating the object at floorPath.
// Each state returns to idle through an exit-time transition, so the pulse plays out first.
std::shared_ptr<engine::AnimatorController> PaintedTileAnimatorController::TileAnimatorController(
    const std::string& floorPath) {
    auto pulse = [&floorPath] {
        auto clip = std::make_shared<engine::AnimationClip>();
        const float half = PULSE_TIME * 0.5f;
        for (const char* axis : {"localScale.x", "localScale.y"}) {
            // The scale runs from 1 at time 0 to PULSE_SCALE at half, then back to 1 at
            // PULSE_TIME, so the tile ends at the size it began with.
            engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, half, PULSE_SCALE);
            curve.AddKey(PULSE_TIME, 1.0f);
            clip->SetCurve(floorPath, axis, curve);
        }
        engine::AnimationEvent swap;
        // The swap falls at the peak of the pulse. Its name must match the string OnAnimationEvent
        // compares, or the colour never changes.
        swap.time = half;
        swap.functionName = "Animator_SwapColorMaterial";
        clip->AddEvent(swap);
        clip->SetLength(PULSE_TIME);
        return clip;
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Victory", engine::AnimatorControllerParameterType::Bool);
    engine::AnimatorState& idle = controller->AddState("Idle");
    // The pulse over, the tile rests in the idle state, which samples nothing.
    for (const char* name : {PAINT_STATE, VICTORY_STATE})
        controller->AddState(name, pulse()).AddTransition(idle).hasExitTime = true;
    controller->layer(0).SetDefaultState(idle);
    return controller;
}

void PaintedTileAnimatorController::Start() {
    if (DataManager::HasInstance())
        theme = DataManager::GetInstance()->CurrentTheme();
    if (WorldManager::HasInstance())
        levelEndSubscription =
            WorldManager::GetInstance()->OnLevelEndEvent.Subscribe([this](bool victory) { OnLevelEnd(victory); });
    if (!tileView || !tileView->tile)
        return;
    coverSubscription = tileView->tile->OnCoveredByPlayerEvent.Subscribe([this] { PlayPaintAnimation(); });
    engine::Ref<PaintedTileAnimatorController> self = this;
    tileView->onTilePaintedEvent.AddListener([self](std::shared_ptr<engine::Material> mat) {
        // The view's event may outlive this component, hence the check on the Ref.
        if (self)
            self->OnTilePainted(mat);
    });
    // The start tile may be painted before this component starts.
    if (tileView->PaintedMaterial())
        OnTilePainted(tileView->PaintedMaterial());
    // The cover event has already passed for such a tile, so its pulse is started by hand.
    if (tileView->tile->IsPainted)
        PlayPaintAnimation();
}

bool PaintedTileAnimatorController::BlockTiles() const {
    return GameConfig::HasInstance() && GameConfig::GetInstance()->BlockTilesEnabled;
}

// A missing theme counts as consent; only a theme that turns the animation off stops it. playCount
// rises even when there is no animator.
void PaintedTileAnimatorController::PlayPaintAnimation() {
    if (theme && !theme->PlayPaintAnimation)
        return;
    ++playCount;
    if (animator) {
        animator->SetEnabled(true);
        // Time 0 restarts the pulse from its beginning, even if the tile is covered again while
        // one is running.
        animator->Play(PAINT_STATE, -1, 0.0f);
    }
    if (BlockTiles() && tileBackground)
        tileBackground->SetActive(true);
}

void PaintedTileAnimatorController::OnTilePainted(const std::shared_ptr<engine::Material>& mat) {
    transform()->SetLocalRotation(engine::Quaternion::identity());
    if (renderer)
        renderer->SetSharedMaterial(mat);
}

void PaintedTileAnimatorController::OnLevelEnd(bool victory) {
    // Lost levels and inactive tiles get no victory pulse.
    if (!victory || !gameObject()->activeInHierarchy())
        return;
    const float delay = GetVictoryAnimationDelay();
    // Our choice for the open victory wave: themes with the victory colour animation play it.
    if (!theme || !theme->VictoryColorAnimation)
        return;
    engine::Ref<PaintedTileAnimatorController> self = this;
    helpers::Extensions::Invoke(this, delay, [self] {
        if (self)
            self->PlayVictoryAnimation();
    });
}

// The larger coordinate sets the delay, so the wave spreads from tile (0, 0) in square fronts:
// tiles (3, 5) and (5, 1) both wait 5 * LaunchDelay.
float PaintedTileAnimatorController::GetVictoryAnimationDelay() const {
    if (!tileView || !tileView->tile)
        return 0.0f;
    return LaunchDelay * static_cast<float>(std::max(tileView->tile->X(), tileView->tile->Y()));
}

void PaintedTileAnimatorController::PlayVictoryAnimation() {
    if (animator) {
        animator->SetEnabled(true);
        animator->SetBool("Victory", true);
        animator->Play(VICTORY_STATE, -1, 0.0f);
    }
    if (BlockTiles() && tileBackground)
        tileBackground->SetActive(true);
}

// Both pulses arrive here, so a theme with MultipleFloorColors recolours its tiles on painting as
// well as on victory.
void PaintedTileAnimatorController::Animator_SwapColorMaterial() {
    if (theme && theme->MultipleFloorColors)
        PaintInRandomColor();
}

void PaintedTileAnimatorController::PaintInRandomColor() {
    // A tile that was never painted keeps its floor look, even when the victory pulse runs over
    // it.
    if (!renderer || !tileView || !tileView->WasPainted())
        return;
    std::shared_ptr<LevelColorScheme> scheme;
    if (WorldManager::HasInstance())
        scheme = WorldManager::GetInstance()->LevelInfo()->TargetColorScheme;
    if (!scheme || scheme->paintedColors.empty())
        return;
    const engine::Color color =
        scheme->paintedColors[engine::Random::Range(0, static_cast<int>(scheme->paintedColors.size()))];
    std::shared_ptr<engine::Material> own = renderer->material();
    own->SetColor("_Color", color);
    renderer->SetMaterial(own);
}

// Returns true only for the event it handles; other names are left alone and reported as false.
bool PaintedTileAnimatorController::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "Animator_SwapColorMaterial")
        return false;
    Animator_SwapColorMaterial();
    return true;
}

} // namespace maze_paint
