/*
 * Links one tile's waves to two sources: the tile view's paint event, which sets their material,
 * and the worm's movement events, which switch them on and off. Every start of a movement hides
 * the waves, and an end shows them only if it happened on this tile.
 */
#include "games/maze_paint/views/TileWaveManager.h"

#include "games/maze_paint/views/TileView.h"
#include "games/maze_paint/views/TileWave.h"
#include "games/maze_paint/ball/WormPlayerView.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace maze_paint {

void TileWaveManager::Start() {
    engine::Ref<TileWaveManager> self = this;
    if (tileView)
        tileView->onTilePaintedEvent.AddListener([self](std::shared_ptr<engine::Material> mat) {
            if (self)
                self->OnPlayerPainted(mat);
        });
    // The paint listener is added before this test, so the waves still take their colour when
    // there is no worm view.
    if (!WormPlayerView::HasInstance())
        return;
    WormPlayerView* worm = WormPlayerView::GetInstance();
    worm->handleMovementEndedEvent.AddListener([self](Tile* endTile) {
        if (self)
            self->HandleMovementEnded(endTile);
    });
    startedSubscription = worm->handleMovementStartedEvent.Subscribe([this] { HandleMovementStarted(); });
}

void TileWaveManager::ToggleWaves(bool on) {
    for (const auto& wave : waveRenderers)
        if (wave)
            wave->ToggleWave(on);
}

void TileWaveManager::HandleMovementEnded(Tile* endTile) {
    // Each manager hears about every stop of the worm, so it has to pick out its own tile.
    if (tileView && tileView->tile.get() == endTile)
        ToggleWaves(true);
}

void TileWaveManager::OnPlayerPainted(const std::shared_ptr<engine::Material>& mat) {
    // On an inactive object the waves keep the material they already have.
    if (!gameObject()->activeInHierarchy())
        return;
    for (const auto& wave : waveRenderers)
        if (wave)
            if (auto* renderer = wave->GetComponent<engine::SkinnedMeshRenderer>())
                renderer->SetSharedMaterial(mat);
}

} // namespace maze_paint
