#pragma once
// The home overlay before a run: a pulsing tap hint and two columns of side
// controls that slide in when the game scene shows and out when the run
// starts, and the badge telling that a car can be bought.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace taxi {

class HomePanelControl : public engine::Behaviour {
public:
    static engine::Ref<HomePanelControl> Instance;
    static inline const std::string TAP_TEXT_ANIMATION = "TaptextAnimation";
    static inline const std::string BUTTON_APPEAR_ANIMATION = "ButtonAppearAnimation";

    std::vector<engine::Ref<engine::Image>> LeftSideButtons;
    std::vector<engine::Ref<engine::Image>> RightSideButtons;
    engine::Ref<engine::Image> IndicatorPanel;
    engine::Ref<engine::Image> taptext;

    void Awake() override;

    // Activates the overlay, slides the side controls in, starts the hint.
    void EnableHomePanel();
    void DiableHomePanel();
    void CheckForButtonState();
    bool getNumberOfUnlockedCar() const;
    void OnLeaderBoardButtonPressed() {}
};

} // namespace taxi
