#include "games/maze_paint/views/PaintedTileAnimatorController.h"

#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/views/TileView.h"

#include "engine/lib/Tween.h"

#include <algorithm>

namespace maze_paint {

void PaintedTileAnimatorController::Start() {
    if (DataManager::HasInstance())
        if (auto theme = DataManager::GetInstance()->CurrentTheme())
            playAnimation = theme->PlayPaintAnimation;
    if (!tileView || !tileView->tile)
        return;
    coverSubscription = tileView->tile->OnCoveredByPlayerEvent.Subscribe([this] { PlayPaintAnimation(); });
    engine::Ref<PaintedTileAnimatorController> self = this;
    tileView->onTilePaintedEvent.AddListener([self](std::shared_ptr<engine::Material> mat) {
        if (self)
            self->OnTilePainted(mat);
    });
    // The start tile may be painted before this component starts.
    if (tileView->PaintedMaterial())
        OnTilePainted(tileView->PaintedMaterial());
    if (tileView->tile->IsPainted)
        PlayPaintAnimation();
}

void PaintedTileAnimatorController::PlayPaintAnimation() {
    if (!playAnimation)
        return;
    ++playCount;
    if (!animated)
        return;
    // Our stand-in for the "_anim Tile Paint" state: restart the pulse from its start.
    engine::Tween::Kill(animated.get());
    animated->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Tween::Scale(animated.get(), PULSE_SCALE, PULSE_TIME)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo);
}

void PaintedTileAnimatorController::OnTilePainted(const std::shared_ptr<engine::Material>& mat) {
    transform()->SetLocalRotation(engine::Quaternion::identity());
    if (renderer)
        renderer->SetSharedMaterial(mat);
}

float PaintedTileAnimatorController::GetVictoryAnimationDelay() const {
    if (!tileView || !tileView->tile)
        return 0.0f;
    return LaunchDelay * static_cast<float>(std::max(tileView->tile->X(), tileView->tile->Y()));
}

} // namespace maze_paint
