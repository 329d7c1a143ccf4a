// The garage's car content and the taxi's look taken from the stored choice.
#include "../driving/DrivingFixture.h"

#include "games/taxi/shell/CarChanger.h"
#include "games/taxi/shell/GarageCars.h"
#include "hub/StoredKeys.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace driving_test {
namespace {

using taxi::GarageCars;

// The looks are picked by car id, so an array shorter than its kind's count would be read past its
// end for the highest ids. Each row pairs one array with the count it must match.
TEST(GarageCarsContent, EveryArrayCoversItsKindsIds) {
    const GarageCars& cars = GarageCars::Get();
    struct Row {
        std::size_t size;
        int count;
    };
    const Row rows[] = {{cars.normalOff.size(), GarageCars::NORMAL_COUNT},
                        {cars.normalOn.size(), GarageCars::NORMAL_COUNT},
                        {cars.videoOff.size(), GarageCars::VIDEO_COUNT},
                        {cars.videoOn.size(), GarageCars::VIDEO_COUNT},
                        {cars.videoGlow.size(), GarageCars::VIDEO_COUNT},
                        {cars.videoGlowY.size(), GarageCars::VIDEO_COUNT},
                        {cars.legendaryOff.size(), GarageCars::LEGENDARY_COUNT},
                        {cars.legendaryOn.size(), GarageCars::LEGENDARY_COUNT},
                        {cars.legendaryGlow.size(), GarageCars::LEGENDARY_COUNT},
                        {cars.legendaryGlowY.size(), GarageCars::LEGENDARY_COUNT},
                        {cars.legendarySkid.size(), GarageCars::LEGENDARY_COUNT}};
    for (const Row& row : rows)
        EXPECT_EQ(row.size, static_cast<std::size_t>(row.count));
    // The rows compare arrays with constants only, so an array and its constant changed together
    // would still agree. These literals pin the two counts themselves.
    EXPECT_EQ(GarageCars::NORMAL_COUNT, 27);
    EXPECT_EQ(GarageCars::LEGENDARY_COUNT, 4);
    for (const auto& sprite : cars.normalOff)
        EXPECT_TRUE(sprite);
    EXPECT_NE(cars.normalOff[0], cars.normalOn[0]);
}

// Covers the plain keys as well as those that carry a car id at the end, such as NormalCar5.
TEST(GarageCarsContent, TheGarageKeysAreTheSystems) {
    for (const char* key : {"CarId", "CarType", "NormalCar5", "VideoCar0", "VideoRemained3", "Cash"})
        EXPECT_TRUE(hub::IsReservedKey(key)) << key;
}

// Builds a template taxi with a CarChanger and tests a clone of it. Choose writes only to the
// store; the look changes when the clone starts up or when ChangeCar is called, so a test must
// call both in that order.
struct CarLookTest : DrivingFixture {
    GameObject* taxi = nullptr;
    taxi::TargetWalker* walker = nullptr;
    taxi::CarChanger* changer = nullptr;

    CarLookTest() {
        GameObject* original = taxi::DrivingContent::TaxiTemplate(holder->transform());
        GarageCars::AddCarChanger(original);
        // The choice has to be stored before Instantiate, because the clone takes its first look
        // without an explicit ChangeCar.
        Choose("NormalCar", 0);
        taxi = engine::Instantiate(original);
        walker = taxi->GetComponent<taxi::TargetWalker>();
        changer = taxi->GetComponent<taxi::CarChanger>();
    }

    static void Choose(const std::string& kind, int id) {
        engine::PlayerPrefs::SetString("CarType", kind);
        engine::PlayerPrefs::SetInt("CarId", id);
    }
    std::shared_ptr<engine::Sprite> Body() const { return taxi->GetComponent<engine::SpriteRenderer>()->sprite; }
    bool Smoke() const { return changer->CarSmoke->activeSelf(); }
    // Gives the index of the active legendary extra, or -1 when none is active. The loop does not
    // stop at the first hit, so with 1 and 3 both active it would return 3.
    int ActiveExtra() const {
        int active = -1;
        for (std::size_t i = 0; i < changer->LegendaryObjectToActivate.size(); ++i)
            if (changer->LegendaryObjectToActivate[i]->activeSelf())
                active = static_cast<int>(i);
        return active;
    }
};

TEST_F(CarLookTest, EachKindTakesItsOwnArraysAndExtras) {
    const GarageCars& cars = GarageCars::Get();
    ASSERT_TRUE(changer);
    // No ChangeCar has run yet in this test, so this checks the look taken at creation.
    EXPECT_EQ(Body(), cars.normalOff[0]);

    // 26 is the highest normal id, as NORMAL_COUNT is 27. The shadow must carry the same sprite as
    // the body, or its outline would no longer match the car.
    Choose("NormalCar", 26);
    changer->ChangeCar();
    EXPECT_EQ(Body(), cars.normalOff[26]);
    EXPECT_EQ(walker->LightOnSprite, cars.normalOn[26]);
    EXPECT_EQ(walker->CarShadow->GetComponent<engine::SpriteRenderer>()->sprite, cars.normalOff[26]);
    EXPECT_TRUE(Smoke());
    EXPECT_EQ(ActiveExtra(), -1);

    Choose("VideoCar", 3);
    changer->ChangeCar();
    EXPECT_EQ(Body(), cars.videoOff[3]);
    EXPECT_EQ(walker->LightOffSprite, cars.videoOff[3]);
    // The glow has a colour and a height for each id, and both must follow the choice; the height
    // is the local y under the taxi.
    EXPECT_EQ(walker->CarLightShadow->GetComponent<engine::SpriteRenderer>()->color, cars.videoGlow[3]);
    EXPECT_FLOAT_EQ(walker->CarLightShadow->transform()->localPosition().y, cars.videoGlowY[3]);
    EXPECT_EQ(ActiveExtra(), -1);

    // Going through the ids in turn also shows that each change activates the extra of the new id.
    for (int id = 0; id < GarageCars::LEGENDARY_COUNT; ++id) {
        Choose("LegendaryCar", id);
        changer->ChangeCar();
        EXPECT_EQ(Body(), cars.legendaryOff[id]);
        EXPECT_EQ(ActiveExtra(), id);
        // Legendary car 1 is the one without smoke. Car 2 follows it in the loop, so the smoke
        // must also be switched back on and not just off.
        EXPECT_EQ(Smoke(), id != 1) << id;
        // Only the start of the colour gradient is compared, at position 0.
        EXPECT_EQ(walker->SkidMarkColor.Evaluate(0.0f), cars.legendarySkid[id].Evaluate(0.0f));
    }
}

TEST_F(CarLookTest, AStoredPairNamingNoCarShowsNormalCarZeroAndStaysStored) {
    const GarageCars& cars = GarageCars::Get();
    struct Case {
        const char* kind;
        int id;
    };
    // The cases cover an id one past the end (normal ids run from 0 to 26), a video id outside its
    // range, a negative id and an unknown kind.
    for (const Case& c : {Case{"NormalCar", 27}, Case{"VideoCar", 6}, Case{"LegendaryCar", -1}, Case{"Truck", 0}}) {
        // Each case starts from legendary car 2, so the fallback has to replace the body and
        // switch off an extra. Without this step the normal car left by the previous case could
        // pass for a correct result.
        Choose("LegendaryCar", 2);
        changer->ChangeCar();
        Choose(c.kind, c.id);
        changer->ChangeCar();
        EXPECT_EQ(Body(), cars.normalOff[0]) << c.kind << c.id;
        EXPECT_EQ(ActiveExtra(), -1);
        EXPECT_TRUE(Smoke());
        // The fallback affects the display alone: the unusable pair must be left in the store as
        // it was written.
        EXPECT_EQ(engine::PlayerPrefs::GetString("CarType"), c.kind);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("CarId"), c.id);
    }
}

} // namespace
} // namespace driving_test
