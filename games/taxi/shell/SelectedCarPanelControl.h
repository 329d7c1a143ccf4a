#pragma once
// The garage's display of the selected car, with two turning decorations;
// showing a car also gives the taxi its look.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace taxi {

class SelectedCarPanelControl : public engine::Behaviour {
public:
    static engine::Ref<SelectedCarPanelControl> Instance;

    engine::Ref<engine::GameObject> FirstCarDisplay;
    engine::Ref<engine::GameObject> LegendaryCarDisplay;
    engine::Ref<engine::Image> FirstCarShadow, FirstCar;
    engine::Ref<engine::GameObject> RotateDeco1, rotateDeco2;
    std::vector<float> NomralCarLightPositionY, NormalCarightScalle, VideoCarLightPositionY, VideoCarLightScale;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void showTheSelectedCar(const std::shared_ptr<engine::Sprite>& carSprite,
                            const std::shared_ptr<engine::Sprite>& shadowSprite, bool isLegendary, int carId);
};

} // namespace taxi
