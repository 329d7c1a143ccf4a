/*
 * Drives one wave through two phases. ToggleWave shows it flat and schedules OnComplete after
 * GROW_TIME; OnComplete then either hides it or sets _slowAnimated, which lets Update move the
 * blend weight.
 */
#include "games/maze_paint/views/TileWave.h"

#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/views/TileView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace maze_paint {

void TileWave::Awake() {
    _renderer = GetComponent<engine::SkinnedMeshRenderer>();
}

void TileWave::ToggleWave(bool on) {
    // Stops a ripple left from an earlier showing, so Update leaves the weight at 0 until
    // OnComplete decides.
    _slowAnimated = false;
    gameObject()->SetActive(on);
    if (on) {
        // Our stand-in for the wave's own animation, which ends in OnComplete.
        SetBlendWeight(0.0f);
        Invoke("Complete", GROW_TIME, [this] { OnComplete(); });
    } else {
        // A pending completion could otherwise start the ripple on a wave that was just hidden.
        CancelInvoke("Complete");
    }
}

void TileWave::OnComplete() {
    TileView* view = GetComponentInParent<TileView>(true);
    Tile* current = Player::HasInstance() ? Player::GetInstance()->CurrentTile() : nullptr;
    // The player may have moved on during the grow-in, so its current tile is compared only now.
    if (!view || !view->tile || view->tile.get() != current) {
        gameObject()->SetActive(false);
        return;
    }
    _slowAnimated = true;
}

void TileWave::Update() {
    if (!_slowAnimated)
        return;
    const float speed = GameConfig::HasInstance() ? GameConfig::GetInstance()->slowWaveSpeed : 0.5f;
    // At speed 0.5 the weight is 50 after one second, 100 after two and back to 0 after four.
    SetBlendWeight(100.0f * engine::Mathf::PingPong(engine::Time::time() * speed, 1.0f));
}

void TileWave::SetBlendWeight(float weight) {
    if (_renderer && _renderer->blendShapeCount() > 0)
        _renderer->SetBlendShapeWeight(0, weight);
}

} // namespace maze_paint
