/*
 * Reads the stored car kind and number, checks them against the art tables, and dresses the car to
 * match. Enabling the component runs ChangeCar, which validates the pair first and then takes one
 * branch per kind. The branches share Apply for the sprites and SetExtras for the legendary
 * objects. A missing car skips the sprites, glow and skid colour, while the extras and the exhaust
 * are still set.
 */
#include "games/taxi/shell/CarChanger.h"

#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/shell/GarageCars.h"

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"

namespace taxi {

engine::Ref<CarChanger> CarChanger::Instance;

void CarChanger::Awake() {
    Instance = this;
}

void CarChanger::OnEnable() {
    ChangeCar();
}

void CarChanger::OnDestroy() {
    // Awake overwrites Instance unconditionally, so a newer component may already hold it; an
    // older one destroyed later must not clear that reference.
    if (Instance.get() == this)
        Instance = nullptr;
}

void CarChanger::Apply(const std::shared_ptr<engine::Sprite>& off, const std::shared_ptr<engine::Sprite>& on) {
    TargetWalker* car = Car.get();
    if (!car)
        return;
    if (auto* renderer = car->gameObject()->GetComponent<engine::SpriteRenderer>())
        renderer->sprite = off;
    // The car keeps both sprites as its own light-off and light-on pair, so they have to change
    // together with the body or it would switch to another car's picture.
    car->LightOffSprite = off;
    car->LightOnSprite = on;
    if (engine::GameObject* shadow = car->CarShadow.get())
        if (auto* renderer = shadow->GetComponent<engine::SpriteRenderer>())
            renderer->sprite = off;
}

// Switches on the extra at index `active` and switches the others off. Passing -1 matches no
// index, so it clears them all.
void CarChanger::SetExtras(int active) {
    for (std::size_t i = 0; i < LegendaryObjectToActivate.size(); ++i)
        if (engine::GameObject* extra = LegendaryObjectToActivate[i].get())
            extra->SetActive(static_cast<int>(i) == active);
}

int CarChanger::ChangeCar() {
    std::string kind = engine::PlayerPrefs::GetString("CarType");
    int id = engine::PlayerPrefs::GetInt("CarId");
    auto covers = [id](const auto& array) { return id >= 0 && id < static_cast<int>(array.size()); };
    // Each table that a branch below indexes with `id` is tested here, which is why those lookups
    // carry no checks. A new table read by `id` must be added to its kind's test. The extras are
    // left out because SetExtras stays within its own list.
    const bool known =
        (kind == GarageCars::NORMAL_KIND && covers(NormalCarLightOffSprites) && covers(NormalCarLightOnSprites)) ||
        (kind == GarageCars::VIDEO_KIND && covers(VideoCarLightOffSprites) && covers(VideoCarLightOnSprites) &&
         covers(VideoCarBottomLightColors) && covers(VideoCarBottomLightPosition)) ||
        (kind == GarageCars::LEGENDARY_KIND && covers(LegendaryCarLightOffSprites) &&
         covers(LegendaryCarLightOnSprites) && covers(LegendaryCarBottomLightColors) &&
         covers(LegendaryCarBottomLightPosition) && covers(LegendarySkidMarkColors));
    // A stored pair naming no car would index past the arrays: show car 0.
    if (!known) {
        // Only the local copies change. If even normal car 0 has no sprites, the function returns
        // before touching anything.
        kind = GarageCars::NORMAL_KIND;
        id = 0;
        if (NormalCarLightOffSprites.empty() || NormalCarLightOnSprites.empty())
            return 0;
    }
    TargetWalker* car = Car.get();
    auto glow = [car](const engine::Color& colour, float y) {
        if (!car || !car->CarLightShadow)
            return;
        if (auto* renderer = car->CarLightShadow->GetComponent<engine::SpriteRenderer>())
            renderer->color = colour;
        car->CarLightShadow->transform()->SetLocalPosition({0.0f, y, 0.0f});
    };
    bool smoke = true;
    if (kind == GarageCars::NORMAL_KIND) {
        Apply(NormalCarLightOffSprites[id], NormalCarLightOnSprites[id]);
        if (car)
            car->SkidMarkColor = NormalSkidMarkColor;
        SetExtras(-1);
    } else if (kind == GarageCars::VIDEO_KIND) {
        Apply(VideoCarLightOffSprites[id], VideoCarLightOnSprites[id]);
        glow(VideoCarBottomLightColors[id], VideoCarBottomLightPosition[id]);
        if (car)
            car->SkidMarkColor = NormalSkidMarkColor;
        SetExtras(-1);
    } else {
        Apply(LegendaryCarLightOffSprites[id], LegendaryCarLightOnSprites[id]);
        glow(LegendaryCarBottomLightColors[id], LegendaryCarBottomLightPosition[id]);
        if (car)
            car->SkidMarkColor = LegendarySkidMarkColors[id];
        SetExtras(id);
        // Legendary car 1 is the one choice that turns the exhaust off; every other car turns it
        // back on.
        smoke = id != 1;
    }
    if (engine::GameObject* exhaust = CarSmoke.get())
        exhaust->SetActive(smoke);
    return 0;
}

} // namespace taxi
