/*
 * Builds the garage's car looks and colours once and hands them to the taxi's CarChanger. Make
 * fills parallel lists in which one index means the same car throughout, and Get keeps the result
 * for the whole program. AddCarChanger then passes these lists on and creates the halo objects for
 * the legendary cars.
 */
#include "games/taxi/shell/GarageCars.h"

#include "games/taxi/driving/DrivingContent.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/shell/CarChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace taxi {

using engine::Color;

namespace {

// Fully saturated hue h in [0, 1) at value v.
Color Hue(float h, float s, float v) {
    // Splits the hue circle into six sectors, with i as the sector and f as the position within
    // it. For h 0.25, s 0.8 and v 0.95, h * 6 is 1.5, so i is 1, f is 0.5, p is 0.19 and q is
    // 0.57, which gives the yellow-green (0.57, 0.95, 0.19).
    const float i = std::floor(h * 6.0f);
    const float f = h * 6.0f - i;
    const float p = v * (1.0f - s), q = v * (1.0f - f * s), t = v * (1.0f - (1.0f - f) * s);
    // The remainder folds an h of exactly 1 back to sector 0, the same red as h 0.
    switch (static_cast<int>(i) % 6) {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

// Adds to both lists together, so the light-off and light-on looks of a car share one index.
void AddLooks(std::vector<std::shared_ptr<engine::Sprite>>& off, std::vector<std::shared_ptr<engine::Sprite>>& on,
              const Color& body) {
    off.push_back(DrivingContent::CarLook(body, false));
    on.push_back(DrivingContent::CarLook(body, true));
}

GarageCars Make() {
    GarageCars cars;
    // Car 0 is the yellow taxi; the others walk the hues at three shades.
    AddLooks(cars.normalOff, cars.normalOn, Color{1.0f, 0.82f, 0.1f, 1.0f});
    for (int i = 1; i < GarageCars::NORMAL_COUNT; ++i) {
        // Neighbouring hues differ in brightness too: cars 1, 2 and 3 get 0.95, 0.75 and 0.55,
        // then the pattern repeats.
        const float value = i % 3 == 0 ? 0.55f : (i % 3 == 1 ? 0.95f : 0.75f);
        AddLooks(cars.normalOff, cars.normalOn, Hue(static_cast<float>(i) / GarageCars::NORMAL_COUNT, 0.8f, value));
    }
    // Bodies and glows are matched by position. A new car needs a higher count and an entry in
    // both tables.
    const Color videoBodies[GarageCars::VIDEO_COUNT] = {{0.1f, 0.1f, 0.12f, 1},  {0.95f, 0.95f, 0.97f, 1},
                                                        {0.55f, 0.05f, 0.1f, 1}, {0.05f, 0.25f, 0.55f, 1},
                                                        {0.1f, 0.45f, 0.2f, 1},  {0.45f, 0.2f, 0.6f, 1}};
    const Color videoGlows[GarageCars::VIDEO_COUNT] = {{0.2f, 1.0f, 1.0f, 0.6f}, {1.0f, 0.3f, 0.9f, 0.6f},
                                                       {1.0f, 0.6f, 0.1f, 0.6f}, {0.3f, 0.5f, 1.0f, 0.6f},
                                                       {0.4f, 1.0f, 0.3f, 0.6f}, {0.8f, 0.4f, 1.0f, 0.6f}};
    for (int i = 0; i < GarageCars::VIDEO_COUNT; ++i) {
        AddLooks(cars.videoOff, cars.videoOn, videoBodies[i]);
        cars.videoGlow.push_back(videoGlows[i]);
        // Cars 1, 3 and 5 carry their glow 0.2 lower than the even ones.
        cars.videoGlowY.push_back(i % 2 == 0 ? 0.0f : -0.2f);
    }
    const Color legendBodies[GarageCars::LEGENDARY_COUNT] = {
        {0.85f, 0.68f, 0.2f, 1}, {0.75f, 0.78f, 0.82f, 1}, {0.05f, 0.05f, 0.05f, 1}, {0.8f, 0.1f, 0.1f, 1}};
    const Color legendGlows[GarageCars::LEGENDARY_COUNT] = {
        {1.0f, 0.85f, 0.3f, 0.7f}, {0.3f, 0.9f, 1.0f, 0.7f}, {0.9f, 0.2f, 1.0f, 0.7f}, {1.0f, 0.3f, 0.1f, 0.7f}};
    for (int i = 0; i < GarageCars::LEGENDARY_COUNT; ++i) {
        AddLooks(cars.legendaryOff, cars.legendaryOn, legendBodies[i]);
        cars.legendaryGlow.push_back(legendGlows[i]);
        cars.legendaryGlowY.push_back(0.0f);
        // The skid mark keeps the glow's colour while its alpha runs from 0.7 to 0.2.
        Color fade = legendGlows[i];
        fade.a = 0.2f;
        cars.legendarySkid.emplace_back(legendGlows[i], fade);
    }
    cars.normalSkid = engine::Gradient(Color{0.12f, 0.12f, 0.12f, 0.8f}, Color{0.12f, 0.12f, 0.12f, 0.5f});
    return cars;
}

} // namespace

const GarageCars& GarageCars::Get() {
    // Built on the first call. The returned reference stays valid until the program ends, so
    // callers may keep it.
    static const GarageCars cars = Make();
    return cars;
}

int GarageCars::CountOf(const std::string& kind) {
    // The match is exact, including case. GarageControl compares the stored "CarType" with these
    // same strings and builds unlock keys from the video one.
    if (kind == NORMAL_KIND)
        return NORMAL_COUNT;
    if (kind == VIDEO_KIND)
        return VIDEO_COUNT;
    if (kind == LEGENDARY_KIND)
        return LEGENDARY_COUNT;
    return 0;
}

CarChanger* GarageCars::AddCarChanger(engine::GameObject* taxi) {
    const GarageCars& cars = Get();
    // The taxi must not be null. A taxi without a walker still gets its changer, but with no car
    // or smoke set.
    auto* walker = taxi->GetComponent<TargetWalker>();
    // The extras: a halo under the car in the legendary car's glow colour.
    std::vector<engine::Ref<engine::GameObject>> extras;
    for (int i = 0; i < LEGENDARY_COUNT; ++i) {
        engine::GameObject* extra = engine::GameObject::Create("LegendaryExtra" + std::to_string(i), taxi->transform());
        extra->transform()->SetLocalScale({1.4f, 1.1f, 1.0f});
        auto* renderer = extra->AddComponent<engine::SpriteRenderer>();
        // The halo reuses the car's own light-off sprite, stretched by 1.4 and 1.1 and tinted, so
        // its outline follows the car.
        renderer->sprite = cars.legendaryOff[i];
        Color halo = cars.legendaryGlow[i];
        // Half the strength of the glow, whose alpha is 0.7.
        halo.a = 0.35f;
        renderer->color = halo;
        renderer->sortingOrder = 4;
        extra->SetActive(false);
        // Pushed in the order of the legendary ids, so extra i belongs to legendary car i.
        extras.push_back(extra);
    }
    auto* changer = taxi->AddComponent<CarChanger>();
    changer->Car = walker;
    if (walker && walker->CarSmoke)
        changer->CarSmoke = walker->CarSmoke->gameObject();
    changer->NormalSkidMarkColor = cars.normalSkid;
    changer->LegendarySkidMarkColors = cars.legendarySkid;
    changer->NormalCarLightOffSprites = cars.normalOff;
    changer->NormalCarLightOnSprites = cars.normalOn;
    changer->VideoCarLightOffSprites = cars.videoOff;
    changer->VideoCarLightOnSprites = cars.videoOn;
    changer->VideoCarBottomLightColors = cars.videoGlow;
    changer->VideoCarBottomLightPosition = cars.videoGlowY;
    changer->LegendaryCarLightOffSprites = cars.legendaryOff;
    changer->LegendaryCarLightOnSprites = cars.legendaryOn;
    changer->LegendaryCarBottomLightColors = cars.legendaryGlow;
    changer->LegendaryCarBottomLightPosition = cars.legendaryGlowY;
    changer->LegendaryObjectToActivate = extras;
    return changer;
}

} // namespace taxi
