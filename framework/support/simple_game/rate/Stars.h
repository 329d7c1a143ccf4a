#pragma once
// The row of stars: the first choice lights every star up to the chosen one;
// half a second later the popup closes and a good enough rating opens the
// store page. Later choices in the same showing are ignored.
#include "framework/support/simple_game/rate/RatePopUp.h"
#include "framework/support/simple_game/rate/Star.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace GameFramework::SimpleGame::Rate {

class Stars : public engine::Behaviour {
public:
    engine::Ref<RatePopUp> popUp;
    std::vector<engine::Ref<Star>> stars; // lowest first
    float rateValidationDelay = 0.5f;

    int SelectStarsCount() const { return selectStarsCount; }
    void Select(Star* chosen);
    void RateValidation();

    void OnEnable() override { selected = false; }

private:
    bool selected = false;
    int selectStarsCount = 0;
};

} // namespace GameFramework::SimpleGame::Rate
