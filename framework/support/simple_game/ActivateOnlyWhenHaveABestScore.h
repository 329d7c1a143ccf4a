#pragma once
// Keeps the "best" display root active only once a best score above 0 exists
// (checked at the first frame and at each later enable).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameFramework::SimpleGame {

class ActivateOnlyWhenHaveABestScore : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> activationRoot;

    void Start() override;
    void OnEnable() override;

private:
    void Apply();
    bool started = false;
};

} // namespace GameFramework::SimpleGame
