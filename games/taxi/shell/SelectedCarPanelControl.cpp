/*
 * Switches between two displays, one filled with sprites and one choosing among ready-made
 * children, and then has the taxi refresh its look. The decorations turn every frame independently
 * of the selection.
 */
#include "games/taxi/shell/SelectedCarPanelControl.h"

#include "games/taxi/shell/CarChanger.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace taxi {

engine::Ref<SelectedCarPanelControl> SelectedCarPanelControl::Instance;

void SelectedCarPanelControl::Awake() {
    Instance = this;
}

void SelectedCarPanelControl::OnDestroy() {
    // Only the current holder clears the field, so an older panel destroyed late cannot wipe out a
    // newer one's claim.
    if (Instance.get() == this)
        Instance = nullptr;
}

void SelectedCarPanelControl::Update() {
    // Scaling by frame time makes the speeds 50 and -75 degrees per second at any frame rate.
    const float dt = engine::Time::deltaTime();
    if (RotateDeco1)
        RotateDeco1->transform()->Rotate({0.0f, 0.0f, 50.0f * dt});
    if (rotateDeco2)
        rotateDeco2->transform()->Rotate({0.0f, 0.0f, -75.0f * dt});
}

void SelectedCarPanelControl::showTheSelectedCar(const std::shared_ptr<engine::Sprite>& carSprite,
                                                 const std::shared_ptr<engine::Sprite>& shadowSprite, bool isLegendary,
                                                 int carId) {
    // Here carId picks a child and the sprites go unused; in the other branch it is the reverse.
    if (isLegendary) {
        if (LegendaryCarDisplay) {
            LegendaryCarDisplay->SetActive(true);
            engine::Transform* cars = LegendaryCarDisplay->transform();
            for (int i = 0; i < 4 && i < cars->childCount(); ++i)
                cars->GetChild(i)->gameObject()->SetActive(false);
            // An id past the display's children shows none of them.
            if (carId >= 0 && carId < cars->childCount())
                cars->GetChild(carId)->gameObject()->SetActive(true);
        }
        if (FirstCarDisplay)
            FirstCarDisplay->SetActive(false);
    } else {
        if (LegendaryCarDisplay)
            LegendaryCarDisplay->SetActive(false);
        if (FirstCarDisplay)
            FirstCarDisplay->SetActive(true);
        if (FirstCarShadow)
            FirstCarShadow->SetSprite(shadowSprite);
        if (FirstCar)
            FirstCar->SetSprite(carSprite);
    }
    // This runs for both kinds of car, after the display is set, and does nothing if no tagged
    // object carries a CarChanger.
    if (engine::GameObject* car = engine::GameObject::FindWithTag("Car"))
        if (auto* changer = car->GetComponent<CarChanger>())
            changer->ChangeCar();
}

} // namespace taxi
