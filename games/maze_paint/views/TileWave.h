#pragma once
// One wave under a worm-theme tile: once its grow-in ends it stays and
// ripples slowly (blend shape 0 ping-pongs 0..100) while the worm rests on
// its tile, else it hides.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace maze_paint {

class TileWave : public engine::Behaviour {
public:
    static constexpr float GROW_TIME = 0.3f;

    float animSpeed = 0.2f;
    int loopCount = 2;

    void Awake() override;
    void Update() override;
    void ToggleWave(bool on);
    void Animate() {}
    void OnComplete();
    void SetBlendWeight(float weight);
    bool SlowAnimated() const { return _slowAnimated; }

private:
    engine::Ref<engine::SkinnedMeshRenderer> _renderer;
    bool _slowAnimated = false;
};

} // namespace maze_paint
