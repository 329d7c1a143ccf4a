#pragma once
// The driving game's own content, made in code: the taxi, the vehicle kinds
// and trucks of the lanes, the trains, the passengers, the place-name tag,
// the emoji sprites of the speech bubbles. Every template is built as an
// active object under `holder`, which the scene keeps inactive, so a copy
// made at the root is active and one made under a live parent starts at once.
//
// World units: y up is the road's first run; a road lane is about 2 units
// wide, a car about 1 x 2; orthographic view size 8.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/lib/SpriteAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace taxi {

class DrivingContent {
public:
    static constexpr int VEHICLE_KINDS = 12;
    static constexpr int PASSENGERS = 8;
    static constexpr int EMOJI_COUNT = 15;
    // The physics layer of the traffic, named by RegisterLayers.
    static constexpr int ENEMY_CAR_LAYER = 8;

    // Names the traffic layer "EnemyCar" (idempotent).
    static void RegisterLayers();

    // The player's taxi: "Car" tag, kinematic body with a box collider,
    // TargetWalker (Character), EnemyCarDetector, ShadowControl, lights,
    // skid-mark template, crash sprite, money burst and fare text.
    static engine::GameObject* TaxiTemplate(engine::Transform* holder);
    // One lane's kinds: the twelve vehicle kinds, then a truck (a fresh set
    // per call, tinted by `lane` so neighbouring lanes differ).
    static std::vector<engine::Ref<engine::GameObject>> LaneVehicles(engine::Transform* holder, int lane);
    static engine::GameObject* TrainTemplate(engine::Transform* holder);
    // The eight passenger templates.
    static std::vector<engine::Ref<engine::GameObject>> PassengerTemplates(engine::Transform* holder);
    // A place-name tag: icon, name text and the LocationControl on an empty child.
    static engine::GameObject* LocationTagTemplate(engine::Transform* holder);
    // The thirteen cities' place names, their icon indexes and icons.
    static void FillLocationNames(class LocationGenerator& generator);
    // Emoji sprites 0 to 14 for "<sprite=N>".
    static std::shared_ptr<engine::SpriteAsset> EmojiSprites();
    // A car of the taxi's size seen from above in `body` colour, its brake
    // lights lit when `braking` (the garage's car looks).
    static std::shared_ptr<engine::Sprite> CarLook(const engine::Color& body, bool braking);
    // Icon sprites of the place kinds (eight).
    static std::vector<std::shared_ptr<engine::Sprite>> LocationIcons();
};

} // namespace taxi
