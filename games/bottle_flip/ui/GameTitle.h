#pragma once
// The level title: held at the start of its tween animation while a level is
// set up, and played out of view when play starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class TweenAnimation;
}

namespace bottle_flip {

class GameTitle : public engine::Behaviour {
public:
    // A property with a getter and a setter.
    static const engine::Ref<GameTitle>& Instance() { return instance; }
    static void SetInstance(GameTitle* value) { instance = value; }

    GameTitle() { SetReceivesFrameCallbacks(false); }

    // Set in the scene.
    engine::Ref<engine::TweenAnimation> thisAnimation;

    void Awake() override;
    void Show();
    void Hide();

private:
    static engine::Ref<GameTitle> instance;
};

} // namespace bottle_flip
