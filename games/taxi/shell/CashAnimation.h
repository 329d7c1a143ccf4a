#pragma once
// Counts "$" up to `endValue` on its text, at least 1 a frame and faster the
// further it has to go.
#include "engine/core/Behaviour.h"

namespace taxi {

class CashAnimation : public engine::Behaviour {
public:
    int currentValue = 0;
    int endValue = 0;
    bool soundPlayed = false;

    void Update() override;

    // The value after one frame of `deltaTime` seconds.
    static int Step(int current, int end, float deltaTime);
};

} // namespace taxi
