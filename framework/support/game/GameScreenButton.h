#pragma once
// A UI element covering the screen: a press starts the play on the cover and,
// with handleRestart, restarts it once the game over allows (after offering the
// hub's ad policy a natural break). A press held while the scene opened is
// swallowed.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace GameFramework {

class GameScreenButton : public engine::Behaviour {
public:
    bool handleRestart = false;

    static engine::Event<> onDown;
    static GameScreenButton* Instance() { return instance.get(); }

    void TriggerDown();
    bool IgnoresNextDown() const { return ignoreNextDown; }

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<GameScreenButton> instance;
    bool ignoreNextDown = false;
    std::uint64_t downListener = 0;
};

} // namespace GameFramework
