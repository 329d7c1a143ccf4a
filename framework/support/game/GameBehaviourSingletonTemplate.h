#pragma once
// The framework's singleton pattern on a GameBehaviour: the first instance
// stays registered; a later one logs "A singleton can only be instantiated
// once!" and destroys its own object.
#include "framework/support/game/GameBehaviour.h"

#include "engine/core/Ref.h"

namespace GameFramework {

class GameBehaviourSingletonTemplate : public GameBehaviour {
public:
    static GameBehaviourSingletonTemplate* Instance() { return instance.get(); }

protected:
    void OnCreated() override;
    void OnCreatedEnd() override;

private:
    static engine::Ref<GameBehaviourSingletonTemplate> instance;
};

} // namespace GameFramework
