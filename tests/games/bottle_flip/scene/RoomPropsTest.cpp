// The props as the rooms place them, in the built scene: the bottle dropped
// on them plays what a player would see.
#include "tests/games/bottle_flip/scene/BottleSceneFixture.h"

#include "games/bottle_flip/props/CarryProps.h"
#include "games/bottle_flip/props/EffectProps.h"
#include "games/bottle_flip/props/ShelfMovers.h"

#include "engine/physics3d/Rigidbody.h"

namespace {

struct RoomPropsTest : BottleSceneFixture {
    // The first object of that name in the built level.
    engine::GameObject* InLevel(const std::string& name) {
        for (const auto& room : World().Rooms())
            if (engine::Transform* t = room->transform()->Find(name))
                return t->gameObject();
        return nullptr;
    }
    // Stands the bottle on a prop's top.
    void DropOn(engine::GameObject* prop, float dx = 0.0f) {
        auto* marker = prop->GetComponent<bottle_flip::RoomObject>();
        ASSERT_NE(marker, nullptr);
        Bottle().ReviveAtPosition(marker->topPoint->position() + engine::Vector3(dx, 0.3f, 0.0f));
    }
};

TEST_F(RoomPropsTest, TheToasterThrowsItsToastsAndTheyKickTheBottleOn) {
    Start(1);
    engine.StepFrames(3);
    engine::GameObject* toaster = InLevel("Toaster");
    ASSERT_NE(toaster, nullptr);
    DropOn(toaster);

    float highest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        engine.StepFrames(1);
        highest = std::max(highest, Bottle().body->velocity().y);
    }
    EXPECT_GT(highest, 10.0f);
}

} // namespace
