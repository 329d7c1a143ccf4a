#pragma once
// Places the level's passengers: passenger i, from template i, waits at
// pick-up line i and rides to drop-off line i (both in road order).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace taxi {

class DropLineControl;
class GameCanvasControl;
class LastDestinationControl;
class ManController;
class PickUpLineControl;
class TargetWalker;

class ManSpawner : public engine::Behaviour {
public:
    ManSpawner();
    ManSpawner(const ManSpawner& other) = default;

    std::vector<engine::Ref<PickUpLineControl>> PickUpPoints;
    std::vector<engine::Ref<DropLineControl>> DropOffPoints;
    // Passenger templates; eight slots.
    std::vector<engine::Ref<engine::GameObject>> Men{8};
    engine::Ref<TargetWalker> Car;
    engine::Ref<GameCanvasControl> GCC;
    engine::Ref<LastDestinationControl> LDC;

    // Called once by the road builder after the road is laid.
    void SpawnMen();
    void setPickandDropPoint(int index, ManController* man);
    void ReshuffleMen(std::vector<engine::Ref<engine::GameObject>>& array);
};

} // namespace taxi
