// What "being destroyed" means between a Destroy and its destroy point: it
// follows the tree an object is in when the point comes, and nothing being
// destroyed gets frame callbacks or counts as a live instance.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticInstance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the Counter objects of all tests in this file and not emptied between them, so a test
// that compares it must clear it first.
std::vector<std::string> calls;

// Keeps a count per callback for checks on one object, and adds its name to the shared list for
// checks on the order across objects.
struct Counter : Behaviour {
    int starts = 0, updates = 0, fixed = 0, lates = 0;
    void Start() override { ++starts, calls.push_back(name() + ".Start"); }
    void Update() override { ++updates, calls.push_back(name() + ".Update"); }
    void FixedUpdate() override { ++fixed, calls.push_back(name() + ".Fixed"); }
    void LateUpdate() override { ++lates, calls.push_back(name() + ".Late"); }
};

TEST(DestroyRequestTest, ChildTakenOutOfADestroyedParentLivesOn) {
    Engine engine;
    GameObject* room = GameObject::Create("room");
    GameObject* bottle = GameObject::Create("bottle", room->transform());
    GameObject* cap = GameObject::Create("cap", bottle->transform());
    auto* counter = bottle->AddComponent<Counter>();
    // One step before the destroy request, so the counter has had its first Update.
    engine.Step(0.02f);

    Destroy(room);
    EXPECT_TRUE(bottle->IsDestroyRequested()); // goes with its parent for now
    bottle->transform()->SetParent(nullptr, true);
    EXPECT_FALSE(bottle->IsDestroyRequested());
    // The cap was never moved itself. It is spared because its parent left the doomed tree.
    EXPECT_FALSE(cap->IsDestroyRequested());
    engine.Step(0.02f);

    Ref<GameObject> kept(bottle);
    ASSERT_TRUE(kept);
    EXPECT_EQ(GameObject::Find("bottle"), bottle);
    EXPECT_EQ(GameObject::Find("cap"), cap);
    EXPECT_EQ(GameObject::Find("room"), nullptr);
    // One Update came from the step before the request and one from the step after the move, so
    // the pending request did not cost the bottle a frame.
    EXPECT_EQ(counter->updates, 2); // still called
    Destroy(bottle);                // and destroyable later
    engine.Step(0.02f);
    EXPECT_FALSE(kept);
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

// The reverse of the test above: the bottle is never passed to Destroy, but it is in the doomed
// tree when the destroy point comes.
TEST(DestroyRequestTest, ChildMovedIntoADestroyedTreeGoesWithIt) {
    Engine engine;
    GameObject* room = GameObject::Create("room");
    GameObject* bottle = GameObject::Create("bottle");
    Destroy(room);
    bottle->transform()->SetParent(room->transform(), false);
    EXPECT_TRUE(bottle->IsDestroyRequested());
    engine.Step(0.02f);
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

// A duplicate singleton destroys itself in Awake during a scene load.
struct Singleton : Counter {
    static Ref<Singleton> instance;
    // The first instance takes the field. A later one finds it held by a live instance, and its
    // own object is then marked for destruction.
    void Awake() override { ClaimInstance(instance, this, InstancePolicy::FirstStays); }
};
Ref<Singleton> Singleton::instance;

TEST(DestroyRequestTest, DestroyRequestedBehavioursGetNoFrameCallbacks) {
    Engine engine;
    std::vector<Ref<Singleton>> made;
    engine.RegisterScene("Scene", [&] {
        for (int i = 0; i < 2; ++i)
            made.emplace_back(GameObject::Create("single")->AddComponent<Singleton>());
    });
    engine.LoadSceneNow("Scene");
    ASSERT_EQ(made.size(), 2u);
    Singleton* duplicate = made[1].get();
    // The reference is still set although destruction was requested, since the duplicate has not
    // been freed yet.
    ASSERT_NE(duplicate, nullptr);
    EXPECT_TRUE(duplicate->gameObject()->IsDestroyRequested());
    LogCapture capture;
    engine.Step(0.02f);
    EXPECT_FALSE(made[1]); // freed at the destroy point
    EXPECT_EQ(made[0]->starts, 1);
    EXPECT_EQ(made[0]->updates, 1);

    // Destroyed between frames: no callbacks before the destroy point, no Start.
    auto* a = GameObject::Create("a")->AddComponent<Counter>();
    auto* b = GameObject::Create("b")->AddComponent<Counter>();
    // Gives a and b their Start, so the requests below hit behaviours that are already running.
    engine.Step(0.02f);
    Destroy(a);
    Destroy(b->gameObject());
    // This one has not had its Start, so the request must hold that back as well as the frame
    // callbacks.
    Destroy(GameObject::Create("fresh")->AddComponent<Counter>());
    calls.clear();
    engine.Step(0.02f);
    // The surviving singleton had its Start in the earlier step, so one fixed step, one Update and
    // one LateUpdate are all that is left to log.
    EXPECT_EQ(calls, (std::vector<std::string>{"single.Fixed", "single.Update", "single.Late"}));
}

// Requests its own destruction in the middle of a frame, after its Update has begun and before the
// LateUpdate phase.
struct DestroySelfInUpdate : Counter {
    void Update() override {
        ++updates;
        Destroy(gameObject());
    }
};

// Logs how many LateUpdates the watched counter has had, or "gone" once it has been freed.
struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    Ref<Counter> watched;
    void LateUpdate() override { log->push_back(watched ? std::to_string(watched->lates) : "gone"); }
};

TEST(DestroyRequestTest, SiblingDestroyedInUpdateGetsNoLateUpdate) {
    Engine engine;
    std::vector<std::string> log;
    // Made before the recorder, so a LateUpdate on it would come first and the recorder would log
    // 1.
    auto* doomed = GameObject::Create("doomed")->AddComponent<DestroySelfInUpdate>();
    auto* recorder = GameObject::Create("recorder")->AddComponent<Recorder>();
    recorder->log = &log;
    recorder->watched = doomed;
    engine.Step(0.02f);
    // The 0 shows two things: the object is still in memory during LateUpdate, and it got no
    // LateUpdate itself.
    EXPECT_EQ(log, (std::vector<std::string>{"0"}));
}

// Has one static field per policy, so the two rounds of the test do not share a claim. The claim's
// result is kept in won.
struct Keeper : Behaviour {
    static Ref<Keeper> first;
    static Ref<Keeper> logged;
    bool won = false;
    InstancePolicy policy = InstancePolicy::FirstStays;
    void Awake() override { won = ClaimInstance(policy == InstancePolicy::FirstStays ? first : logged, this, policy); }
};
Ref<Keeper> Keeper::first;
Ref<Keeper> Keeper::logged;

TEST(DestroyRequestTest, InstanceDestroyedEarlierInTheFrameDoesNotHoldTheClaim) {
    for (InstancePolicy policy : {InstancePolicy::FirstStays, InstancePolicy::FirstStaysLogged}) {
        Engine engine;
        Ref<Keeper>& field = policy == InstancePolicy::FirstStays ? Keeper::first : Keeper::logged;
        auto make = [&] {
            // Holds Awake back until the scope closes, so the policy is set before Awake reads it.
            // The scope closes as the function returns, so the caller already sees the final value
            // of won.
            BuildScope scope;
            auto* k = GameObject::Create("keeper")->AddComponent<Keeper>();
            k->policy = policy;
            return k;
        };
        Keeper* old = make();
        ASSERT_TRUE(old->won);
        // Replace the singleton in one call: destroy the old one, make a new one.
        Destroy(old->gameObject());
        // The field still points at the old keeper, which is not freed yet, but a keeper being
        // destroyed does not count as alive.
        EXPECT_FALSE(IsAlive(field.get()));
        Keeper* replacement = make();
        EXPECT_TRUE(replacement->won);
        EXPECT_EQ(field.get(), replacement);
        engine.Step(0.02f);
        // The old keeper was freed in this step, and that must not empty the field, which now
        // belongs to the replacement.
        EXPECT_EQ(field.get(), replacement);
        EXPECT_TRUE(IsAlive(field.get()));
        // The field is static and outlives this round's engine, so it is emptied here.
        field.reset();
    }
}

TEST(DestroyRequestTest, AliveMeansNotFreedAndNotBeingDestroyed) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    auto* c = GameObject::Create("child", parent->transform())->AddComponent<Counter>();
    Ref<Counter> ref(c);
    EXPECT_TRUE(ref.alive());
    EXPECT_TRUE(IsAlive(parent));
    EXPECT_FALSE(IsAlive(nullptr));
    Destroy(parent);
    EXPECT_FALSE(ref.alive()); // its object goes with the parent
    EXPECT_TRUE(ref);          // but is not freed yet
    engine.Step(0.02f);
    EXPECT_FALSE(ref.alive());
    auto* own = GameObject::Create("own")->AddComponent<Counter>();
    Destroy(own);
    EXPECT_FALSE(IsAlive(own));
    // Destroying a component does not mark the object that carries it.
    EXPECT_TRUE(IsAlive(own->gameObject()));
}

} // namespace
