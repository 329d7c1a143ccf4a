#pragma once
// One star of the rating: its state is its toggle's.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameFramework::SimpleGame::Rate {

class Stars;
class SelectStarButton;

class Star : public engine::Behaviour {
public:
    engine::Ref<Stars> stars;
    engine::Ref<SelectStarButton> selectStarButton;
    bool starsSelectionInProgress = false; // read by nothing

    bool Selected() const;
    void SetSelected(bool value);
};

} // namespace GameFramework::SimpleGame::Rate
