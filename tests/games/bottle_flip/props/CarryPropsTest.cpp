// The props that act on the bottle: carrying, shaking, blowing, throwing,
// kicking, tipping and opening.
#include "games/bottle_flip/BottleFlipScene.h"
#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/props/CarryProps.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace bottle_flip;
using engine::GameObject;
using engine::Vector3;

// Holds one bottle and lets the tests call the props' contact and trigger handlers directly, so no
// test depends on the bottle really hitting something. Time passes only through StepFrames(),
// whose second argument is the frame rate: 60 frames at 50 make 1.2 s.
struct CarryPropsTest : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;
    BottleControl* bottle = nullptr;
    engine::BoxCollider* bottleBox = nullptr;

    CarryPropsTest() {
        engine::LogSettings::SetForced(true);
        // In-memory settings and a dropped GameData instance keep state from leaking between
        // tests; both must be in place before the scene loads.
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        GameData::ForgetInstance();
        engine.RegisterScene("Props", [this] { Build(); });
        engine.LoadSceneNow("Props");
        engine.StepFrames(1);
    }
    void Build() {
        GameObject::Create("BottleLayers")->AddComponent<BottleLayers>();
        GameObject* object = GameObject::Create("Bottle");
        // The props recognise the bottle by its object, so it carries the "Player" tag as well as
        // the BottleControl component.
        object->tag = "Player";
        auto* body = object->AddComponent<engine::Rigidbody>();
        // Without gravity the bottle stays at the height of 100 where it is placed, far from props
        // near the origin, unless a prop or a kick moves it.
        body->SetUseGravity(false);
        bottleBox = object->AddComponent<engine::BoxCollider>();
        bottle = object->AddComponent<BottleControl>();
        bottle->body = body;
        bottle->box = bottleBox;
        object->transform()->SetPosition({0.0f, 100.0f, 0.0f});
    }
    // Fills in just the other side of the contact; points and normals keep their defaults, so a
    // handler tested this way must not depend on them.
    engine::Collision ByBottle() {
        engine::Collision collision;
        collision.otherSide = bottleBox;
        return collision;
    }
};

// The drive and the carrying are separate: the drive is used up by the first touch after an
// enabling, while each touch makes the bottle a child of the car and each exit releases it.
TEST_F(CarryPropsTest, TheCarDrivesOncePerEnablingAndCarriesWhileTouched) {
    GameObject* car = GameObject::Create("Car");
    auto* monster = car->AddComponent<MonsterCar>();
    monster->thisTransform = car->transform();
    monster->duration = 1.0f;
    monster->destination = GameObject::Create("CarEnd")->transform();
    monster->destination->SetPosition({3.0f, 0.0f, 0.0f});
    monster->carLight = car->AddComponent<engine::Light>();
    monster->carLight->SetEnabled(false);
    engine::Transform* wheel = GameObject::Create("Wheel", car->transform())->transform();
    monster->wheels.emplace_back(wheel);

    monster->OnCollisionEnter(ByBottle());
    EXPECT_TRUE(monster->moving);
    EXPECT_TRUE(monster->carLight->enabled());
    EXPECT_EQ(bottle->transform()->parent(), car->transform());
    // 1.2 s is longer than the 1 s drive, so the car must already stand at its destination, x = 3.
    engine.StepFrames(60, 50.0f);
    EXPECT_NEAR(car->transform()->position().x, 3.0f, 1e-3f);
    monster->OnCollisionExit(ByBottle());
    EXPECT_EQ(bottle->transform()->parent(), nullptr);
    EXPECT_FALSE(monster->carLight->enabled());

    // Landing again carries without driving again.
    car->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    // The car was put back to 0 first. A second drive would show within these 0.2 s as a change in
    // x, while the new parent shows that carrying still works.
    monster->OnCollisionEnter(ByBottle());
    engine.StepFrames(10, 50.0f);
    EXPECT_FLOAT_EQ(car->transform()->position().x, 0.0f);
    EXPECT_EQ(bottle->transform()->parent(), car->transform());
    // A placement while carried detaches the bottle.
    bottle->SpawnAtPosition({0.0f, 100.0f, 0.0f});
    EXPECT_EQ(bottle->transform()->parent(), nullptr);

    // A new enabling drives once more.
    car->SetActive(false);
    // Disabling clears the moving state and the wheel tweens. That is what allows the next touch
    // to start a drive from the beginning.
    EXPECT_FALSE(monster->moving);
    EXPECT_TRUE(monster->rotateTweens.empty());
    car->SetActive(true);
    monster->OnCollisionEnter(ByBottle());
    engine.StepFrames(60, 50.0f);
    // The car stood at 0 before this touch, so reaching 3 again proves a second drive.
    EXPECT_NEAR(car->transform()->position().x, 3.0f, 1e-3f);
}

// The shake moves the machine along x alone and keeps restarting while the bottle rests on it;
// leaving ends it and switches the material back.
TEST_F(CarryPropsTest, TheWashingMachineShakesOnXOnlyUntilTheBottleLeaves) {
    GameObject* machine = GameObject::Create("Machine");
    machine->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    auto* washing = machine->AddComponent<WashingMachine>();
    washing->thisTransform = machine->transform();
    washing->thisRenderer = machine->AddComponent<engine::MeshRenderer>();
    // Two separate material objects are needed because the checks compare pointers, not colours.
    washing->wachingOn = std::make_shared<engine::Material>();
    washing->wachingOff = std::make_shared<engine::Material>();
    washing->OnCollisionEnter(ByBottle());
    EXPECT_EQ(washing->thisRenderer->sharedMaterial(), washing->wachingOn);
    // A shaking machine may pass through its starting x on some frame, so one frame off by more
    // than 0.001 is enough, while y and z must hold on every frame.
    bool movedX = false;
    for (int frame = 0; frame < 30; ++frame) {
        engine.StepFrames(1, 60.0f);
        const Vector3 p = machine->transform()->position();
        movedX = movedX || std::fabs(p.x - 1.0f) > 1e-3f;
        EXPECT_FLOAT_EQ(p.y, 2.0f);
        EXPECT_FLOAT_EQ(p.z, 3.0f);
    }
    EXPECT_TRUE(movedX);
    EXPECT_TRUE(washing->shakeTween.IsActive()); // restarted past its 0.1 s
    // The exit has to stop the tween itself, since it would otherwise go on restarting.
    washing->OnCollisionExit(ByBottle());
    EXPECT_FALSE(washing->shakeTween.IsActive());
    EXPECT_EQ(washing->thisRenderer->sharedMaterial(), washing->wachingOff);
    EXPECT_EQ(bottle->transform()->parent(), nullptr);
}

// Follows the fan from its power formula through catching the bottle to losing it and catching it
// again.
TEST_F(CarryPropsTest, TheFanBlowsByDistanceAndLosesTheBottleOnce) {
    auto* fan = GameObject::Create("Fan")->AddComponent<DeskFanBlow>();
    struct Case {
        float x, power;
    };
    // The values follow 1 - x / 2 for a fan at x = 0: at 1 the power is 0.5, at 2 it is 0, and
    // behind the fan at -1 it rises to 1.5, so it is not capped at 1.
    for (Case c : {Case{0.0f, 1.0f}, Case{1.0f, 0.5f}, Case{2.0f, 0.0f}, Case{-1.0f, 1.5f}})
        EXPECT_FLOAT_EQ(fan->Power(c.x), c.power) << c.x;

    auto* other = GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    // Any collider entering is logged, but only the bottle is tracked.
    fan->OnTriggerEnter(*other);
    EXPECT_TRUE(log.Contains("Enter tro trigger: Box"));
    EXPECT_FALSE(fan->trackingBottle);
    bottle->transform()->SetPosition({1.0f, 100.0f, 0.0f});
    // The body is moved along with the transform so that both agree when the physics steps.
    bottle->body->SetPosition({1.0f, 100.0f, 0.0f});
    fan->OnTriggerEnter(*bottleBox);
    EXPECT_TRUE(log.Contains("Fan catched player bottle..."));
    ASSERT_EQ(fan->bodyBottle.get(), bottle->body.get());
    engine.StepFrames(5, 50.0f);
    EXPECT_GT(bottle->body->velocity().x, 0.0f);
    // At x = 2.5 the formula gives 1 - 1.25 = -0.25, which puts the bottle out of the fan's reach.
    bottle->transform()->SetPosition({2.5f, 100.0f, 0.0f});
    bottle->body->SetPosition({2.5f, 100.0f, 0.0f});
    engine.StepFrames(5, 50.0f);
    int lost = 0;
    // rfind with position 0 tests for a prefix. Five frames pass with the bottle out of reach, and
    // a count of 1 shows that tracking ends at the first of them.
    for (const auto& line : log.Lines())
        lost += line.text.rfind("Lost tracking bottle for power ", 0) == 0;
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(fan->trackingBottle);
    // Losing the bottle is not final: a new entry starts tracking again.
    fan->OnTriggerEnter(*bottleBox);
    EXPECT_TRUE(fan->trackingBottle);
}

// Covers both halves of the toast trick: the toaster throwing its two toasts, and ToasterKick
// giving the bottle a fresh jump when a toast reaches it.
TEST_F(CarryPropsTest, TheToasterThrowsOnEveryTouchAndToasterKickJumpsAgain) {
    // Makes a toast at rest: kinematic, without gravity and on the layer that ignores collisions.
    // This is the state the toaster must restore when it is disabled.
    auto toast = [](const char* name) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition({0.0f, 50.0f, 0.0f});
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        object->AddComponent<engine::BoxCollider>();
        object->SetLayer(engine::LayerMask::NameToLayer("IgnoreCollision"));
        return body;
    };
    GameObject* toasterObject = GameObject::Create("Toaster");
    auto* toaster = toasterObject->AddComponent<RoomToaster>();
    toaster->firstToast = toast("ToastA");
    toaster->secondToast = toast("ToastB");
    // The second pass repeats the throw after a disable and an enable, so anything not put back by
    // the first pass would show up here.
    for (int touch = 0; touch < 2; ++touch) {
        toaster->OnTriggerEnter(*bottleBox);
        EXPECT_FALSE(toaster->firstToast->isKinematic()) << touch;
        engine.StepFrames(2, 50.0f);
        EXPECT_GT(toaster->secondToast->velocity().y, 1.0f) << touch;
        EXPECT_EQ(toaster->firstToast->gameObject()->layer(), engine::LayerMask::NameToLayer("Default"));
        // Disabling makes the toasts kinematic again and returns them to their resting layer.
        toasterObject->SetActive(false);
        EXPECT_TRUE(toaster->firstToast->isKinematic());
        EXPECT_EQ(toaster->secondToast->gameObject()->layer(), engine::LayerMask::NameToLayer("IgnoreCollision"));
        toasterObject->SetActive(true);
    }

    // A toast meeting the kick trigger in mid-flight starts a new first jump.
    auto* kick = GameObject::Create("Kick")->AddComponent<ToasterKick>();
    kick->bottle = bottle;
    bottle->SpawnAtPosition({0.0f, 100.0f, 0.0f});
    engine.StepFrames(1);
    // Two kicks bring the counter to 2, so the later value of 1 can only mean that the count was
    // reset before the new jump; a plain extra kick could not lower it.
    bottle->Kick();
    bottle->Kick();
    ASSERT_EQ(bottle->Jumps(), 2);
    kick->OnTriggerEnter(*bottleBox); // not a toast
    EXPECT_EQ(bottle->Jumps(), 2);
    auto* flying = GameObject::Create("Toast")->AddComponent<engine::BoxCollider>();
    // ToasterKick goes by this tag, which is why the bottle's own collider left the counter alone.
    flying->gameObject()->tag = "Toaster";
    kick->OnTriggerEnter(*flying);
    EXPECT_EQ(bottle->Jumps(), 1);
    EXPECT_GT(bottle->body->velocity().y, 1.0f);
}

// Two props with opposite rules: the chair is ready again after being disabled, while the stove
// does not close when the bottle leaves.
TEST_F(CarryPropsTest, TheChairTipsOncePerEnablingAndTheStoveStaysOpen) {
    GameObject* chairObject = GameObject::Create("Chair");
    auto* body = chairObject->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    // With gravity off the chair keeps its tipped angle after it stops being kinematic, so the
    // angle can still be read at the end.
    body->SetUseGravity(false);
    auto* chair = chairObject->AddComponent<FaillingChair>();
    chair->OnCollisionEnter(ByBottle());
    EXPECT_TRUE(chair->inRotate);
    engine.StepFrames(25, 50.0f);
    // This touch comes 0.5 s into the tipping. It must not start a second tween, and 0.6 s later
    // the chair has to stand at 45 degrees and be released to the physics.
    chair->OnCollisionEnter(ByBottle()); // no second tween
    engine.StepFrames(30, 50.0f);
    EXPECT_NEAR(body->rotation().eulerAngles().z, 45.0f, 0.5f);
    EXPECT_FALSE(body->isKinematic());
    chairObject->SetActive(false);
    // Disabling clears the flag that blocked the second touch and makes the body kinematic again.
    EXPECT_FALSE(chair->inRotate);
    EXPECT_TRUE(body->isKinematic());

    GameObject* stoveObject = GameObject::Create("Stove");
    auto* stove = stoveObject->AddComponent<KitchenStove>();
    stove->door = GameObject::Create("Door", stoveObject->transform())->transform();
    stove->smoke = GameObject::Create("Smoke", stoveObject->transform());
    stove->smoke->SetActive(false);
    auto* burner = stoveObject->AddComponent<engine::MeshRenderer>();
    // The stove lights the second material, index 1, so the renderer needs at least two.
    burner->SetSharedMaterials({std::make_shared<engine::Material>(), std::make_shared<engine::Material>()});
    stove->stoveBurner = burner;
    stove->OnCollisionEnter(ByBottle());
    // The bottle both touches the stove and enters its trigger, and the 2 s that follow let the
    // door and the burner colour reach their end values.
    stove->OnTriggerEnter(*bottleBox);
    engine.StepFrames(100, 50.0f);
    // After the exit another 0.2 s pass; a door that had begun to close would no longer be within
    // half a degree of 90.
    stove->OnTriggerExit(*bottleBox);
    engine.StepFrames(10, 50.0f);
    EXPECT_NEAR(stove->door->localEulerAngles().x, 90.0f, 0.5f);
    EXPECT_TRUE(stove->smoke->activeSelf());
    const engine::Color lit = burner->sharedMaterials()[1]->color();
    EXPECT_NEAR(lit.r, stove->activeBurner.r, 1e-3f);
    EXPECT_NEAR(lit.g, stove->activeBurner.g, 1e-3f);
}

} // namespace
