#pragma once
// Binds the two managers and the one shared level progress record.
#include "engine/core/Ref.h"
#include "engine/lib/MonoInstaller.h"

namespace bottle_flip {

class BootleGameManager;
class GamePlayControl;

class DefaultBindingsInstaller : public engine::MonoInstaller {
public:
    engine::Ref<BootleGameManager> gameManager;
    engine::Ref<GamePlayControl> gamePlayControl;

    void InstallBindings() override;
};

} // namespace bottle_flip
