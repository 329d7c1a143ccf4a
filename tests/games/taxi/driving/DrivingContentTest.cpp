// The driving content and the decision that nothing falls: the taxi and the
// passengers are kinematic, the vehicles and trains dynamic without gravity.
#include "DrivingFixture.h"

#include "games/taxi/driving/EnemyCarControl.h"
#include "games/taxi/driving/EnemyCarDetector.h"
#include "games/taxi/driving/LocationGenerator.h"
#include "games/taxi/driving/ManController.h"
#include "games/taxi/driving/ShadowControl.h"
#include "games/taxi/driving/SpriteAnimator.h"
#include "games/taxi/road/TaxiWorld.h"

#include "engine/core/LayerMask.h"
#include "engine/physics2d/Collider2D.h"

namespace driving_test {
namespace {

using engine::RigidbodyType2D;

// Builds the templates that DrivingContent makes under the fixture's inactive holder and checks
// their tags, body types, colliders and references. Two tests read the taxi, vehicle and train
// templates directly. Another copies a sample of them into the running scene and steps the physics
// to show that no height changes. The last walks the passenger, emoji and place-name tables and
// checks that their indices and sizes fit together.
struct DrivingContentTest : DrivingFixture {};

TEST_F(DrivingContentTest, TheTaxiIsAKinematicCharacterWithEverythingItSwitches) {
    GameObject* taxi = taxi::DrivingContent::TaxiTemplate(holder->transform());
    EXPECT_EQ(taxi->tag, "Car");
    // Fatal on purpose, since the next line dereferences the body.
    ASSERT_TRUE(taxi->GetComponent<engine::Rigidbody2D>());
    EXPECT_EQ(taxi->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
    // The taxi's box is solid; in a meeting with a passenger it is the passenger's collider that
    // is the trigger.
    EXPECT_FALSE(taxi->GetComponent<engine::BoxCollider2D>()->isTrigger());
    auto* walker = taxi->GetComponent<taxi::TargetWalker>();
    EXPECT_TRUE(walker->Character);
    EXPECT_TRUE(walker->m_running);
    // Turning each reference into a bool lets one loop check nine members of different types, and
    // the non-fatal EXPECT goes on after a miss.
    for (bool present : {static_cast<bool>(walker->SkidMark), static_cast<bool>(walker->CarLightShadow),
                         static_cast<bool>(walker->LightOnSprite), static_cast<bool>(walker->LightOffSprite),
                         static_cast<bool>(walker->collisoinSprite), static_cast<bool>(walker->MoneyParticle),
                         static_cast<bool>(walker->CashText), static_cast<bool>(walker->CarSmoke),
                         static_cast<bool>(walker->CarShadow)})
        EXPECT_TRUE(present);
    EXPECT_TRUE(taxi->GetComponent<taxi::EnemyCarDetector>());
    EXPECT_TRUE(taxi->GetComponent<taxi::ShadowControl>());
}

TEST_F(DrivingContentTest, EveryLaneHasTwelveKindsAndATruckAndTrainsRunOnTheirOwn) {
    const auto kinds = taxi::DrivingContent::LaneVehicles(holder->transform(), 3);
    // Twelve kinds plus the truck. The check is fatal because back() on an empty vector is
    // undefined; the truck has to be the last entry.
    ASSERT_EQ(kinds.size(), 13u);
    EXPECT_EQ(kinds.back()->name, "Truck");
    for (const auto& kind : kinds) {
        EXPECT_EQ(kind->tag, "EnemyCar");
        EXPECT_EQ(engine::LayerMask::LayerToName(kind->layer()), "EnemyCar");
        auto* body = kind->GetComponent<engine::Rigidbody2D>();
        ASSERT_TRUE(body);
        EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
        // A dynamic body is subject to gravity, so the zero scale is what keeps it at its height;
        // the kinematic taxi needs no such setting.
        EXPECT_FLOAT_EQ(body->gravityScale(), 0.0f);
        EXPECT_TRUE(kind->GetComponent<taxi::EnemyCarControl>());
    }
    // Trains are not in the lane list. They have their own template, which shares EnemyCarControl
    // with the vehicles and differs by the isTrain flag.
    GameObject* train = taxi::DrivingContent::TrainTemplate(holder->transform());
    EXPECT_TRUE(train->GetComponent<taxi::EnemyCarControl>()->isTrain);
    EXPECT_FLOAT_EQ(train->GetComponent<engine::Rigidbody2D>()->gravityScale(), 0.0f);
    EXPECT_TRUE(train->GetComponent<taxi::EnemyCarControl>()->TrainSprite[1]);
}

// Records each object's y, runs the physics and compares. At 50 fps, 100 steps are 2 s, in which a
// pull of 9.81 would drop a body by about 19.6 units, far beyond the tolerance of 1e-4.
TEST_F(DrivingContentTest, NothingFallsWhateverItIs) {
    std::vector<engine::Ref<GameObject>> things;
    GameObject* car = engine::Instantiate(taxi::DrivingContent::TaxiTemplate(holder->transform()), nullptr);
    // With the walker off the taxi does not drive, so a change of y could come only from the
    // physics.
    car->GetComponent<taxi::TargetWalker>()->SetEnabled(false);
    things.push_back(car);
    const auto kinds = taxi::DrivingContent::LaneVehicles(holder->transform(), 0);
    for (int i = 0; i < 3; ++i) {
        // The indices 0, 5 and 10 sample the 13 kinds. The copies stand at x 10, 20 and 30, as
        // overlapping solid bodies would push each other and blur the result.
        GameObject* vehicle = engine::Instantiate(kinds[static_cast<std::size_t>(i * 5)].get(), nullptr);
        vehicle->transform()->SetPosition({10.0f * static_cast<float>(i + 1), 0, 0});
        vehicle->GetComponent<taxi::EnemyCarControl>()->SetEnabled(false); // not driven, only simulated
        things.push_back(vehicle);
    }
    const auto men = taxi::DrivingContent::PassengerTemplates(holder->transform());
    GameObject* man = engine::Instantiate(men[0].get(), nullptr);
    man->transform()->SetPosition({-10, 0, 0});
    things.push_back(man);
    EXPECT_EQ(man->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_TRUE(man->GetComponent<engine::Collider2D>()->isTrigger());
    // Taken after everything has been placed, in the same order as things, so that index i matches
    // in both vectors.
    std::vector<float> heights;
    for (const auto& thing : things)
        heights.push_back(thing->transform()->position().y);
    Steps(100);
    for (std::size_t i = 0; i < things.size(); ++i)
        EXPECT_NEAR(things[i]->transform()->position().y, heights[i], 1e-4f) << things[i]->name;
}

TEST_F(DrivingContentTest, EightPassengersWithFacesFramesAndBubblesAndTheEmojiAndPlaceTables) {
    const auto men = taxi::DrivingContent::PassengerTemplates(holder->transform());
    ASSERT_EQ(men.size(), 8u);
    for (const auto& man : men) {
        auto* controller = man->GetComponent<taxi::ManController>();
        // Two is the least that works: the spawner never uses the last face, so one more must be
        // there to choose.
        EXPECT_GE(controller->_face.size(), 2u);
        EXPECT_TRUE(controller->InspireText && controller->LastLocationInspireText);
        EXPECT_EQ(man->GetComponent<taxi::SpriteAnimator>()->sprites.size(), 4u);
    }
    const auto emoji = taxi::DrivingContent::EmojiSprites();
    ASSERT_EQ(emoji->sprites.size(), 15u);
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(emoji->Get(i)) << i;

    GameObject* generatorObject = GameObject::Create("Location Generator");
    // Switched off before the component is added, so the generator does not deal names and the
    // filled tables can be read as they are.
    generatorObject->SetActive(false);
    auto* generator = generatorObject->AddComponent<taxi::LocationGenerator>();
    taxi::DrivingContent::FillLocationNames(*generator);
    // Each dealt name takes its icon from the entry of Location_Index at the same position, so a
    // city may not have more names than that list has entries.
    for (int city = 0; city < 13; ++city) {
        const auto& names = generator->NamesOfCity(city);
        EXPECT_GE(names.size(), 5u) << city;
        EXPECT_LE(names.size(), generator->Location_Index.size()) << city;
    }
    // Cities run from 0 to 12; the first index past them gives an empty list.
    EXPECT_TRUE(generator->NamesOfCity(13).empty());
    // The entries are themselves indices into locationSprite, so each must lead to a sprite that
    // exists.
    for (int index : generator->Location_Index)
        EXPECT_TRUE(generator->locationSprite[static_cast<std::size_t>(index)]);
}

} // namespace
} // namespace driving_test
