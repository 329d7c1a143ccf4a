#pragma once
// The start scene's splash canvas: it hides itself on creation; SetSplash
// picks the phone or the tablet picture by the screen's shape.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace taxi {

class CanvasSplash : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SecondSplash;
    engine::Ref<engine::GameObject> iPhoneSplash;
    engine::Ref<engine::GameObject> iPadSplash;

    void Awake() override;
    void SetSplash();
};

} // namespace taxi
