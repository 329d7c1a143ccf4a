/*
 * Turns the first choice into a count of lit stars, then closes the popup and acts on the count
 * after a delay.
 */
#include "framework/support/simple_game/rate/Stars.h"

#include "framework/support/rate/SnakeRateManager.h"

namespace GameFramework::SimpleGame::Rate {

void Stars::Select(Star* chosen) {
    if (selected)
        return;
    selectStarsCount = 0;
    // Set before the loop, so that a Select coming back from a star's toggle being lit returns at
    // once.
    selected = true;
    bool passed = false;
    const auto row = stars;
    for (const auto& ref : row) {
        Star* star = ref.get();
        if (!star)
            continue;
        if (passed) {
            star->SetSelected(false);
            continue;
        }
        star->SetSelected(true);
        ++selectStarsCount;
        // With five stars and the third chosen, stars 1 to 3 are lit and counted, then passed
        // turns off 4 and 5; empty refs are not counted.
        passed = star == chosen;
    }
    Invoke("RateValidation", rateValidationDelay, [this] { RateValidation(); });
}

void Stars::RateValidation() {
    if (popUp)
        popUp->RateEnd();
    UniRate::SnakeRateManager* manager = UniRate::SnakeRateManager::Instance();
    if (manager && selectStarsCount >= manager->goodPreRating)
        manager->Rate();
}

} // namespace GameFramework::SimpleGame::Rate
