#pragma once

namespace GameFramework {

// A component that takes part in the game lifecycle. Implementors are scene
// components (engine::Object), so Game can tell when one has been freed.
class IGameBehaviour {
public:
    virtual ~IGameBehaviour() = default;
    virtual void NotifyLoadGame() = 0;
    virtual void NotifyLoadGameEnd() = 0;
    virtual void NotifyGameStart() = 0;
    virtual void NotifyGameOver() = 0;
};

} // namespace GameFramework
