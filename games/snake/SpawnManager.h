#pragma once
// The track generator's tuning, set in the scene.
#include "games/snake/SpawnTuning.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quarnish {

class SpawnManager : public engine::Behaviour, public SpawnTuning {
public:
    static SpawnManager* Instance() { return instance.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<SpawnManager> instance;
};

} // namespace Quarnish
