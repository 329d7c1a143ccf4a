#pragma once
// The back key over the game's popups: it takes no action, so the back key
// does not close them.
#include "games/maze_paint/screens/UAnimatedPopup.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace maze_paint {

class UBackButtonHandler : public engine::Behaviour {
public:
    std::vector<engine::Ref<UAnimatedPopup>> animatedPopups;

    UBackButtonHandler() { SetReceivesFrameCallbacks(false); }
    UBackButtonHandler(const UBackButtonHandler& other) : Behaviour(other), animatedPopups(other.animatedPopups) {
        SetReceivesFrameCallbacks(false);
    }
};

} // namespace maze_paint
