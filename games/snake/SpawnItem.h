#pragma once
// The base of every track item: pooled, returned on each load end (so a
// restart clears the track) and once it has fallen below the spawner's window.
#include "framework/support/game/IGameBehaviour.h"
#include "framework/support/pool/PoolInstance.h"

namespace Quarnish {

class SpawnItem : public UniPool::PoolInstance, public GameFramework::IGameBehaviour {
public:
    void NotifyLoadGame() override {}
    void NotifyLoadGameEnd() override { DestroyPoolInstance(); }
    void NotifyGameStart() override {}
    void NotifyGameOver() override {}

    // From the item's origin to its top.
    virtual float Extent() const { return 0.0f; }
    float Top() const;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
};

} // namespace Quarnish
