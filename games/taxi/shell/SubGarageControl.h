#pragma once
// One garage panel: the car buttons of one kind and id range, the unlock
// rules of that kind and the 1000-cash random draw of a normal panel.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace taxi {

class ButtonControl;
class GarageControl;
class SelectedCarPanelControl;

class SubGarageControl : public engine::Behaviour {
public:
    static constexpr int RANDOM_UNLOCK_PRICE = 1000;
    static constexpr int VIDEOS_PER_CAR = 4;

    int IndexMin = 0;
    int IndexMax = 0;
    std::vector<engine::Ref<ButtonControl>> CarButtons;
    bool Normal = false;
    bool Video = false;
    bool Legendary = false;
    std::vector<std::shared_ptr<engine::Sprite>> CarSprites;
    std::vector<std::shared_ptr<engine::Sprite>> CarShadowSprites;
    std::vector<int> UnlockedCar;
    std::vector<int> LockedCar;
    engine::Ref<GarageControl> Garage;
    engine::Ref<SelectedCarPanelControl> SCPC;

    void RepresentButtonForFirstTime();
    void RepresentAllButtons();
    void UnlockCar(int CarId, bool instaCar);
    void UnlockRandomCar();
    // The first button holding `carId`, or null.
    ButtonControl* ButtonOf(int carId) const;

private:
    engine::Routine SelectedCarAnimation();
    void RedrawEverywhere();
};

} // namespace taxi
