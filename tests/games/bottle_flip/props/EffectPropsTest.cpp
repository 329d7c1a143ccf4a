// The effect props and the room helpers.
#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/LevelColorData.h"
#include "games/bottle_flip/props/EffectProps.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/lib/SoundGroupSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

using namespace bottle_flip;
using engine::GameObject;
using engine::Vector3;

// Supplies two colliders, a "Bottle" tagged "Player" and an untagged "Box", so that a test can
// show whether a prop answers to the bottle alone or to anything. The handlers are called
// directly, and StepFrames() is needed only where a timer, a start or an update has to run.
struct EffectPropsTest : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;
    engine::BoxCollider* bottleBox = nullptr;
    engine::BoxCollider* boxBox = nullptr;

    EffectPropsTest() {
        engine::LogSettings::SetForced(true);
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        GameData::ForgetInstance();
        // The colliders are made inside the scene callback, so both pointers stay null until
        // LoadSceneNow() has run it.
        engine.RegisterScene("Effects", [this] {
            bottleBox = GameObject::Create("Bottle")->AddComponent<engine::BoxCollider>();
            bottleBox->gameObject()->tag = "Player";
            boxBox = GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
        });
        engine.LoadSceneNow("Effects");
        engine.StepFrames(1);
    }
    // A contact that knows just its other side, which is enough for handlers that ask who touched
    // them.
    static engine::Collision By(engine::Collider* collider) {
        engine::Collision collision;
        collision.otherSide = collider;
        return collision;
    }
    // The system does not start by itself, so isPlaying() turns true only when a prop or the test
    // starts it. Looping keeps it running until something stops it, which makes the stop visible.
    static engine::ParticleSystem* Particles(const char* name) {
        auto* particles = GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
        particles->main.playOnAwake = false;
        particles->main.loop = true;
        return particles;
    }
};

// The lamp answers the bottle once and ignores repeats; the candy machine answers any contact, and
// each contact brings its own stop 5 s later.
TEST_F(EffectPropsTest, TheLampLightsOnceAndTheCandyMachineRunsATimerPerContact) {
    engine::SoundGroupSystem& sounds = engine::SoundGroupSystem::Get();
    // The sound system is reached through a shared Get(), so sounds still playing from elsewhere
    // would upset the count below.
    sounds.StopAll();
    sounds.Define({"light_on", {engine::AudioClip::Tone("light_on", 900.0f, 5.0f)}, 1.0f, false, 8});
    GameObject* lampObject = GameObject::Create("Lamp");
    auto* lamp = lampObject->AddComponent<RoomLamp>();
    lamp->lampLight = lampObject->AddComponent<engine::Light>();
    lamp->lampMesh = lampObject->AddComponent<engine::MeshRenderer>();
    lamp->lampOnMat = std::make_shared<engine::Material>();
    lamp->lampOffMat = std::make_shared<engine::Material>();
    // The lamp was already active while its fields were being filled. Switching it off and on runs
    // its enable step again with the light assigned, and that step turns the light off.
    lampObject->SetActive(false);
    lampObject->SetActive(true);
    EXPECT_FALSE(lamp->lampLight->enabled());
    lamp->OnCollisionEnter(By(boxBox));
    EXPECT_FALSE(lamp->lampLight->enabled());
    lamp->OnCollisionEnter(By(bottleBox));
    // The second contact finds the lamp lit and must not play the sound again: the count below
    // stays at 1, not 2.
    lamp->OnCollisionEnter(By(bottleBox));
    EXPECT_TRUE(lamp->lampLight->enabled());
    EXPECT_EQ(lamp->lampMesh->sharedMaterial(), lamp->lampOnMat);
    EXPECT_EQ(sounds.PlayingCount("light_on"), 1);
    sounds.StopAll();

    auto* candy = GameObject::Create("Candy")->AddComponent<CandyMachine>();
    candy->emitter = Particles("Candies");
    candy->OnCollisionEnter(By(boxBox)); // any object
    EXPECT_TRUE(log.Contains("Candy collider...."));
    EXPECT_TRUE(candy->emitter->isPlaying());
    engine.StepFrames(100, 50.0f); // 2 s
    candy->OnCollisionEnter(By(bottleBox));
    // 151 frames at 50 are 3.02 s, or 5.02 s after the first contact. The emitter stops although
    // the second contact is only 3.02 s old, so a new contact does not extend the first timer.
    engine.StepFrames(151, 50.0f); // 5 s after the first contact
    EXPECT_FALSE(candy->emitter->isPlaying());
    // Started by hand so that the second timer has something to stop. It fires within the next 2
    // s, as 3.02 + 2 passes 5.
    candy->emitter->Play();
    engine.StepFrames(100, 50.0f); // the second timer, 5 s after its contact
    EXPECT_FALSE(candy->emitter->isPlaying());
}

// Both kinds set animator triggers by name on entering and leaving, and differ in whom they
// answer.
TEST_F(EffectPropsTest, TriggerAnimatorsAnswerAnyColliderAndColliderAnimatorsOnlyTheBottle) {
    // One controller serves both animators; it only declares the parameters, and the values read
    // back below belong to each animator.
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"onCollide", "onLeave", "onDisable"})
        controller->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
    // Adds an animator to the component's own object and links the two. The "template" keyword is
    // required because the component's type is a deduced parameter here.
    auto make = [&](auto* component) {
        auto* animator = component->gameObject()->template AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        component->animator = animator;
        return animator;
    };
    engine::Animator* byTrigger = make(GameObject::Create("T")->AddComponent<TriggerAnimator>());
    auto* trigger = byTrigger->gameObject()->GetComponent<TriggerAnimator>();
    engine::Animator* byContact = make(GameObject::Create("C")->AddComponent<ColliderAnimator>());
    auto* contact = byContact->gameObject()->GetComponent<ColliderAnimator>();

    trigger->OnTriggerEnter(*boxBox);
    EXPECT_TRUE(byTrigger->GetBool("onCollide"));
    trigger->OnTriggerExit(*boxBox);
    EXPECT_TRUE(byTrigger->GetBool("onLeave"));
    // The box comes before the bottle because a trigger stays set once fired; in the other order
    // these two calls could not be told from the bottle's.
    contact->OnCollisionEnter(By(boxBox));
    contact->OnCollisionExit(By(boxBox));
    EXPECT_FALSE(byContact->GetBool("onCollide"));
    EXPECT_FALSE(byContact->GetBool("onLeave"));
    contact->OnCollisionEnter(By(bottleBox));
    EXPECT_TRUE(byContact->GetBool("onCollide"));
    contact->OnCollisionExit(By(bottleBox));
    EXPECT_TRUE(byContact->GetBool("onLeave"));
    // Called directly, so the trigger can be read while the object is still active.
    contact->OnDisable();
    EXPECT_TRUE(byContact->GetBool("onDisable"));
}

// RoomBlock colours its wall and floor from the manager's list, choosing the entry by the current
// level and wrapping round when the level exceeds the list.
TEST_F(EffectPropsTest, RoomBlocksTakeTheLevelsColoursFromTheirStart) {
    GameObject* managerObject = GameObject::Create("Manager");
    // The manager stays inactive until its colours are assigned, so its startup does not run
    // without them.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<BootleGameManager>();
    manager->levelColors = std::make_shared<LevelColorData>();
    // The wall colour varies in red and the floor colour in green, by 0.1 per entry, so a channel
    // value shows which entry was taken.
    for (int i = 0; i < 8; ++i)
        manager->levelColors->configColors.push_back(
            {engine::Color(0.1f * i, 0.0f, 0.0f, 1.0f), engine::Color(0.0f, 0.1f * i, 0.0f, 1.0f)});
    managerObject->SetActive(true);
    GameData::Instance().CurrentLevel = 10;

    GameObject* room = GameObject::Create("Room");
    room->SetActive(false);
    auto* block = room->AddComponent<RoomBlock>();
    block->wallRender = GameObject::Create("Wall", room->transform())->AddComponent<engine::MeshRenderer>();
    block->floorRender = GameObject::Create("Floor", room->transform())->AddComponent<engine::MeshRenderer>();
    // White differs from each entry in the list, so it shows whether the block has been coloured
    // yet.
    block->wallRender->material()->SetColor(engine::Color::white());
    room->SetActive(true); // the enable before the start: nothing
    EXPECT_EQ(block->wallRender->material()->color(), engine::Color::white());
    engine.StepFrames(1);
    // Level 10 with 8 entries gives 10 - 8 = 2, hence 0.2 in both checks. The colours appear only
    // after a frame has run the block's start.
    EXPECT_NEAR(block->wallRender->material()->color().r, 0.2f, 1e-5f);
    EXPECT_NEAR(block->floorRender->material()->color().g, 0.2f, 1e-5f);
    GameData::Instance().CurrentLevel = 13;
    // Once started, the block takes new colours on each enabling without waiting for a frame:
    // level 13 gives entry 5, hence 0.5.
    room->SetActive(false);
    room->SetActive(true);
    EXPECT_NEAR(block->wallRender->material()->color().r, 0.5f, 1e-5f);
}

// The resetter puts back the state from before the changes when its object is disabled, and only
// the parts its flags name.
TEST_F(EffectPropsTest, TheResetterRestoresWhatItsFlagsSayAndTheRandomiserOffsets) {
    struct Case {
        bool position, rotation, body;
    };
    // Between them the two cases have each flag once on and once off, so a part restored without
    // its flag is caught as well as one that is missed.
    for (Case c : {Case{false, true, false}, Case{true, false, true}}) {
        GameObject* object = GameObject::Create("Moved");
        // Inactive while it is set up, so the resetter first becomes active with its flags and
        // body in place and the object at (1, 2, 3).
        object->SetActive(false);
        object->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        auto* resetter = object->AddComponent<RoomObjectResetter>();
        resetter->resetPosition = c.position;
        resetter->resetRotation = c.rotation;
        resetter->resetRigidbody = c.body;
        resetter->thisRigidbody = body;
        object->SetActive(true);
        object->transform()->SetLocalPosition({5.0f, 5.0f, 5.0f});
        object->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 40.0f));
        body->SetVelocity({1.0f, 0.0f, 0.0f});
        // No frame runs between the changes and this call, so physics cannot alter the values and
        // any difference comes from the resetter.
        object->SetActive(false);
        EXPECT_FLOAT_EQ(object->transform()->localPosition().x, c.position ? 1.0f : 5.0f);
        EXPECT_NEAR(object->transform()->localEulerAngles().z, c.rotation ? 0.0f : 40.0f, 1e-3f);
        EXPECT_FLOAT_EQ(body->velocity().x, c.body ? 0.0f : 1.0f);
    }

    GameObject* placed = GameObject::Create("Placed");
    placed->SetActive(false);
    placed->transform()->SetPosition({1.0f, 1.0f, 1.0f});
    auto* randomizer = placed->AddComponent<PositionOffsetRandomizer>();
    // Equal bounds leave a single possible offset, which makes the random result exact.
    randomizer->offsetFrom = randomizer->offsetTo = Vector3(0.5f, -0.25f, 2.0f);
    placed->SetActive(true);
    // The offset is added to the position the object had, once, on enabling: 1 + 0.5, 1 - 0.25 and
    // 1 + 2.
    EXPECT_FLOAT_EQ(placed->transform()->position().x, 1.5f);
    EXPECT_FLOAT_EQ(placed->transform()->position().y, 0.75f);
    EXPECT_FLOAT_EQ(placed->transform()->position().z, 3.0f);
}

// The texture offset moves in separate steps while the object is enabled and stands still once it
// is disabled.
TEST_F(EffectPropsTest, TheTextureFlickersWhileEnabled) {
    GameObject* screen = GameObject::Create("Screen");
    screen->SetActive(false);
    auto* noise = screen->AddComponent<UVNoise>();
    noise->renderModel = screen->AddComponent<engine::MeshRenderer>();
    // With the random range at zero the material's offset has to equal smX exactly, which the
    // checks rely on.
    noise->uvRand = {0.0f, 0.0f};
    screen->SetActive(true);
    // The material is available once the object has been enabled; the test stops here if it is
    // not, since the lines below dereference it.
    ASSERT_NE(noise->mat, nullptr);
    EXPECT_FLOAT_EQ(noise->mat->mainTextureOffset().x, noise->smX);
    engine.StepFrames(40, 50.0f); // 0.8 s: two more steps, each one frame's scroll
    EXPECT_GT(noise->smX, 0.0f);
    // The upper bound tells one frame's scroll per step apart from a scroll that adds up over the
    // whole 0.8 s.
    EXPECT_LT(noise->smX, 0.1f);
    EXPECT_FLOAT_EQ(noise->mat->mainTextureOffset().x, noise->smX);
    screen->SetActive(false);
    // The value is kept after the disable, and another 0.8 s, long enough for further steps, must
    // leave it unchanged.
    const float x = noise->smX;
    engine.StepFrames(40, 50.0f);
    EXPECT_FLOAT_EQ(noise->smX, x);
}

} // namespace
