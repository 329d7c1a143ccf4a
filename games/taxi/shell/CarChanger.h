#pragma once
// Gives the player's car the look of the stored car choice ("CarType",
// "CarId"): body and light sprites, shadow, glow, skid colour, the exhaust
// and the legendary extras. Applied each time it is enabled, so the taxi of
// every freshly loaded level shows the stored choice.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Gradient.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace taxi {

class TargetWalker;

class CarChanger : public engine::Behaviour {
public:
    static engine::Ref<CarChanger> Instance;

    engine::Ref<TargetWalker> Car;
    engine::Ref<engine::GameObject> CarSmoke;
    engine::Gradient NormalSkidMarkColor;
    std::vector<engine::Gradient> LegendarySkidMarkColors;
    std::vector<std::shared_ptr<engine::Sprite>> NormalCarLightOffSprites;
    std::vector<std::shared_ptr<engine::Sprite>> NormalCarLightOnSprites;
    std::vector<std::shared_ptr<engine::Sprite>> VideoCarLightOffSprites;
    std::vector<std::shared_ptr<engine::Sprite>> VideoCarLightOnSprites;
    std::vector<engine::Color> VideoCarBottomLightColors;
    std::vector<float> VideoCarBottomLightPosition;
    std::vector<std::shared_ptr<engine::Sprite>> LegendaryCarLightOffSprites;
    std::vector<std::shared_ptr<engine::Sprite>> LegendaryCarLightOnSprites;
    std::vector<engine::Color> LegendaryCarBottomLightColors;
    std::vector<float> LegendaryCarBottomLightPosition;
    std::vector<engine::Ref<engine::GameObject>> LegendaryObjectToActivate;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Applies the stored choice; a stored pair naming no car shows normal
    // car 0 (the stored values stay). Always 0.
    int ChangeCar();

private:
    void Apply(const std::shared_ptr<engine::Sprite>& off, const std::shared_ptr<engine::Sprite>& on);
    void SetExtras(int active);
};

} // namespace taxi
