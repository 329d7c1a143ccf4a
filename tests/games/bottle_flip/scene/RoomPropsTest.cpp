// The props as the rooms place them, in the built scene: the bottle set down
// on them (or kicked past them) meets what a player would see.
#include "tests/games/bottle_flip/scene/BottleSceneFixture.h"

#include "games/bottle_flip/props/CarryProps.h"
#include "games/bottle_flip/props/EffectProps.h"
#include "games/bottle_flip/props/ShelfMovers.h"

#include "engine/animation/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

using engine::GameObject;

// Sets the bottle on a room's prop, or kicks it past one, and checks how the prop and the bottle
// react. Start builds a level. For a prop from the random pool, PlaceRoom adds a copy of its room
// beyond that level; Find looks in the copy first and then in the level. SetDownOn lets the bottle
// drop onto the prop, so the reactions come from real contacts in the stepped frames. Tests that
// loop over cases clear the copy's pointer before the next Start.
struct RoomPropsTest : BottleSceneFixture {
    // The latest room copy, or null when only the built level is in use. A second PlaceRoom
    // replaces the pointer but leaves the earlier copy standing.
    GameObject* placed = nullptr;
    // Where the next copy goes along x. It grows by 40 with each one, so the first stands at 200
    // and the second at 240, without overlapping.
    float placeAt = 200.0f;

    // A copy of the pool's room of that name, laid after the built level.
    GameObject* PlaceRoom(const std::string& name) {
        for (const auto& room : World().randomRooms->templates)
            if (room->gameObject()->name == "Room_" + name) {
                // A copy is placed, so the pool's template stays as it was for later use.
                placed = engine::Instantiate(room->gameObject());
                placed->transform()->SetPosition({placeAt, 0.0f, 0.0f});
                placeAt += 40.0f;
                engine.StepFrames(1);
                return placed;
            }
        // This records a failure but does not stop the test, so a caller that goes on gets null.
        ADD_FAILURE() << "no pool room " << name;
        return nullptr;
    }
    // Searches depth first: a child, then everything under it, then the next sibling. The starting
    // transform itself is not compared, and null means there is no match.
    static engine::Transform* Below(engine::Transform* t, const std::string& name) {
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* child = t->GetChild(i);
            if (child->gameObject()->name == name)
                return child;
            if (engine::Transform* found = Below(child, name))
                return found;
        }
        return nullptr;
    }
    // The first object of that name in the placed room or the built level.
    GameObject* Find(const std::string& name) {
        // The copy comes first, so a prop of the same name in the level cannot be picked in its
        // place.
        if (placed)
            if (engine::Transform* t = Below(placed->transform(), name))
                return t->gameObject();
        for (const auto& room : World().Rooms())
            if (engine::Transform* t = Below(room->transform(), name))
                return t->gameObject();
        // Not fatal either, which is why the tests check the result with ASSERT_NE before using
        // it.
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // Stands the bottle on a prop's top and lets it settle there.
    void SetDownOn(GameObject* prop, int frames = 20) {
        auto* marker = prop->GetComponentInChildren<bottle_flip::RoomObject>();
        // A fatal assertion leaves only this helper; the calling test continues and fails at its
        // own checks.
        ASSERT_NE(marker, nullptr);
        // Placed 0.2 above the top, so the bottle falls onto the prop and touches it through the
        // physics.
        Bottle().ReviveAtPosition(marker->topPoint->position() + engine::Vector3(0.0f, 0.2f, 0.0f));
        engine.StepFrames(frames);
    }
};

TEST_F(RoomPropsTest, TheToasterThrowsItsToastsAndTheyKickTheBottleOn) {
    Start(1);
    GameObject* toaster = Find("Toaster");
    ASSERT_NE(toaster, nullptr);
    GameObject* toast = toaster->transform()->Find("Toast1")->gameObject();
    // Before the touch the toasts are held still and kept out of collisions. The checks at the end
    // expect both to be undone, since a toast has to be a moving, colliding body to push the
    // bottle.
    EXPECT_TRUE(toast->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(toast->layer(), engine::LayerMask::NameToLayer("IgnoreCollision"));
    // No frames are run here, so the loop sees the bottle's speed from the very first one and
    // cannot miss a short peak.
    SetDownOn(toaster, 0);
    float fastest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        engine.StepFrames(1);
        fastest = std::max(fastest, Bottle().body->velocity().y);
    }
    EXPECT_GT(fastest, 10.0f);
    EXPECT_FALSE(toast->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(toast->layer(), engine::LayerMask::NameToLayer("Default"));
}

TEST_F(RoomPropsTest, TheCarDrivesTheBottleToItsDestinationWithItsLightsOn) {
    Start(3);
    GameObject* car = Find("MonsterCar");
    ASSERT_NE(car, nullptr);
    const float start = car->transform()->position().x;
    const float to = Find("CarDestination")->transform()->position().x;
    SetDownOn(car);
    // As a child of the car, the bottle is carried along with it.
    EXPECT_EQ(Bottle().transform()->parent(), car->transform());
    EXPECT_TRUE(car->GetComponentInChildren<engine::Light>(true)->enabled());
    const float bottleFrom = BottlePosition().x;
    engine.StepFrames(150);
    EXPECT_NEAR(car->transform()->position().x, to, 0.01f);
    // The car's start is read before the settling frames and the bottle's after them, so the 0.1
    // also has to cover any distance the car drove in between.
    EXPECT_NEAR(BottlePosition().x - bottleFrom, to - start, 0.1f);
    EXPECT_FALSE(Bottle().IsInAir());
}

TEST_F(RoomPropsTest, TheFanBlowsAPassingBottleOnAndLetsItGoOnce) {
    Start(3);
    // From the top under the fan, a single kick passes through its wind.
    GameObject* fan = Find("DeskFan");
    ASSERT_NE(fan, nullptr);
    const float fanX = fan->transform()->position().x;
    Bottle().ReviveAtPosition({fanX - 0.9f, 1.3f, 0.0f});
    engine.StepFrames(5);
    Bottle().Kick();
    float fastest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        engine.StepFrames(1);
        // The highest forward speed is kept, because the push may have faded by the last frame.
        fastest = std::max(fastest, Bottle().body->velocity().x);
    }
    EXPECT_TRUE(log.Contains("Fan catched player bottle..."));
    EXPECT_GT(fastest, 2.615f + 1.0f);
    int lost = 0;
    // Finding the text at position 0 means the line starts with it; what follows may differ.
    for (const auto& line : log.Lines())
        lost += line.text.rfind("Lost tracking bottle for power ", 0) == 0;
    // Exactly one: the fan must let go of the bottle, and must not report it again on later
    // frames.
    EXPECT_EQ(lost, 1);
}

TEST_F(RoomPropsTest, MovingTopsStayWithinTheirRanges) {
    struct Case {
        int level;
        const char* room; // a pool room, or none for the level's own
        const char* object;
        bool vertical;
        float lo, hi; // from where it stands
    };
    const Case cases[] = {
        {2, nullptr, "Board", true, -0.3f, 0.3f},     // Stairs' vertical shelf
        {0, "Desk", "Cleaner", false, -0.3f, 0.3f},   // the cleaner robot
        {0, "Bookcase", "Board", false, -0.3f, 0.3f}, // a horizontal shelf
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        Start(c.level);
        if (c.room)
            PlaceRoom(c.room);
        GameObject* moving = Find(c.object);
        ASSERT_NE(moving, nullptr);
        // The parent stays put while the object moves under it, so its position serves as the rest
        // point.
        const engine::Vector3 rest = moving->transform()->parent()->position();
        // Starting from opposite extremes makes the first frame set both values.
        float lo = 1e9f, hi = -1e9f;
        for (int frame = 0; frame < 60 * 10; ++frame) {
            engine.StepFrames(1);
            const engine::Vector3 p = moving->transform()->position();
            const float d = c.vertical ? p.y - rest.y : p.x - rest.x;
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        EXPECT_GE(lo, c.lo - 0.01f);
        EXPECT_LE(hi, c.hi + 0.01f);
        // The limits alone would pass for an object that stands still. With -0.3 to 0.3 it must
        // also cover more than 0.48, which is 80 percent of its range.
        EXPECT_GT(hi - lo, (c.hi - c.lo) * 0.8f);
        // The next Start builds another level, and Find must not look into the copy of this case.
        placed = nullptr;
    }
}

TEST_F(RoomPropsTest, TouchedPropsAnswerWithTheirEffects) {
    struct Case {
        int level;
        const char* room;
        const char* prop;
        // Tells whether the prop shows its effect. It is asked before and after the touch, so it
        // has to read the present state and change nothing.
        std::function<bool(GameObject&)> answered;
    };
    // Makes a check for the named child's particles. The name is captured as a pointer, which
    // stays valid because the callers pass string literals.
    auto particles = [](const char* name) {
        return [name](GameObject& p) {
            return p.transform()->Find(name)->GetComponent<engine::ParticleSystem>()->isPlaying();
        };
    };
    const Case cases[] = {
        {2, nullptr, "RoomLamp",
         [](GameObject& p) { return p.GetComponentInChildren<engine::Light>(true)->enabled(); }},
        {1, nullptr, "RoomMicrowave",
         [](GameObject& p) {
             // Compares the shared material itself, so it holds only when the oven's mesh has been
             // given its lit material.
             auto* oven = p.GetComponent<bottle_flip::RoomMicrowave>();
             return oven->microwaveMesh->sharedMaterial() == oven->microwaveOnMat;
         }},
        {4, nullptr, "WashingMachine",
         [](GameObject& p) {
             auto* machine = p.GetComponent<bottle_flip::WashingMachine>();
             return machine->thisRenderer->sharedMaterial() == machine->wachingOn;
         }},
        {4, nullptr, "CandyMachine", particles("Candies")},
        {0, "Stools", "WaterCooler", particles("Bubbles")},
        {0, "Counter", "KitchenStove",
         [](GameObject& p) { return p.transform()->Find("Smoke")->gameObject()->activeSelf(); }},
        {0, "Piano", "RoomLoudspeaker",
         [](GameObject& p) {
             return p.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Active");
         }},
        {0, "Sofa", "Pouf",
         [](GameObject& p) {
             return p.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Active");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        Start(c.level);
        if (c.room)
            PlaceRoom(c.room);
        GameObject* prop = Find(c.prop);
        ASSERT_NE(prop, nullptr);
        // The effect has to be off first; otherwise finding it on after the touch would prove
        // nothing.
        EXPECT_FALSE(c.answered(*prop));
        SetDownOn(prop);
        EXPECT_TRUE(c.answered(*prop));
        placed = nullptr;
    }
}

TEST_F(RoomPropsTest, TheChairTipsOverAndTheBreakingShelfTurnsDownWhenTouched) {
    Start(0);
    PlaceRoom("Stools");
    GameObject* chair = Find("Chair");
    ASSERT_NE(chair, nullptr);
    SetDownOn(chair);
    Bottle().Kick(); // off, as a player would
    engine.StepFrames(120);
    // The chair stands fixed until it is touched; only a body that is no longer kinematic can be
    // tipped by the physics.
    EXPECT_FALSE(chair->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_GT(std::abs(chair->transform()->eulerAngles().z - 0.0f), 10.0f);

    // From here on the search covers the new room only, so the single shelf expected below is
    // counted without the rest of the level.
    PlaceRoom("Shelves");
    const auto shelves = placed->GetComponentsInChildren<bottle_flip::BreakRightMover>();
    ASSERT_EQ(shelves.size(), 1u);
    bottle_flip::BreakRightMover* shelf = shelves[0];
    // The marker for the top is looked up from the shelf's parent downwards, not from the moving
    // part alone.
    SetDownOn(shelf->transform()->parent()->gameObject(), 60 * 4);
    EXPECT_TRUE(shelf->triggered);
}

// What a player sees of the two props that change their look: the
// television's static scrolls, and the stove's burner plate (its mesh's
// second part, drawn with the second material) glows once touched.
TEST_F(RoomPropsTest, TheTelevisionFlickersAndTheTouchedStovesBurnerGlows) {
    Start(0);
    GameObject* screen = Find("Screen");
    ASSERT_NE(screen, nullptr);
    // Reads the first texture coordinate from what was last drawn. The value -1 stands for a
    // screen that was not drawn or has no texture, and the assertion below stops the test on it.
    auto firstU = [&]() -> float {
        const engine::DrawList& list = engine::RenderSystem::Get().LastDrawList();
        const auto drawn = list.FromSource("Screen");
        if (drawn.empty() || !drawn[0]->texture)
            return -1.0f;
        return list.vertices[drawn[0]->firstVertex].uv.x;
    };
    const float before = firstU();
    ASSERT_GE(before, 0.0f) << "the screen drew no texture";
    engine.StepFrames(30);
    EXPECT_NE(firstU(), before) << "the static did not scroll";

    PlaceRoom("Counter");
    GameObject* stove = Find("KitchenStove");
    ASSERT_NE(stove, nullptr);
    // Taken from the stove itself, so the test follows the colour set there.
    const engine::Color glow = stove->GetComponent<bottle_flip::KitchenStove>()->activeBurner;
    // Each call reads the latest draw list, so it shows a change only after a frame has been
    // drawn. Unless exactly two parts were drawn it returns nothing, as index 1 is the plate only
    // in that case.
    auto plate = [&]() -> std::optional<engine::Color> {
        const auto drawn = engine::RenderSystem::Get().LastDrawList().FromSource("Burner");
        if (drawn.size() != 2)
            return std::nullopt;
        return drawn[1]->color;
    };
    ASSERT_TRUE(plate()) << "the burner did not draw its two parts";
    // The red must start more than 0.5 away from the glow, so the close match after the touch
    // shows a real change.
    EXPECT_GT(std::fabs(plate()->r - glow.r), 0.5f);
    SetDownOn(stove, 60 * 2);
    // Asked again before the values are read, because reading through an empty optional is
    // undefined.
    ASSERT_TRUE(plate());
    EXPECT_NEAR(plate()->r, glow.r, 1e-3f);
    EXPECT_NEAR(plate()->g, glow.g, 1e-3f);
    EXPECT_NEAR(plate()->b, glow.b, 1e-3f);
}

} // namespace
