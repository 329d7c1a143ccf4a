#pragma once
// The worm theme's waves of one tile: hidden when the worm sets off, shown
// under the tile where it stops, in the tile's painted colour.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace maze_paint {

class Tile;
class TileView;
class TileWave;

class TileWaveManager : public engine::Behaviour {
public:
    engine::Ref<TileView> tileView;
    std::vector<engine::Ref<TileWave>> waveRenderers;

    void Start() override;
    void ToggleWaves(bool on);
    void HandleMovementStarted() { ToggleWaves(false); }
    void HandleMovementEnded(Tile* endTile);
    void OnPlayerPainted(const std::shared_ptr<engine::Material>& mat);

private:
    engine::Subscription startedSubscription;
};

} // namespace maze_paint
