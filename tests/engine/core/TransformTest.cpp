/*
 * Checks the transform hierarchy against a live engine: world poses through parents, reparenting,
 * active flags, and lookup by name. It also runs the single-instance policies, where a component
 * claims a static slot in Awake and the losing object goes away as frames step. The last test
 * compares the kept world pose with a freshly computed one after each change to the chain, so a
 * change that fails to refresh the kept pose shows up there.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticInstance.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

using namespace engine;

namespace {

// Compares each component within 1e-4, since rotations and scales leave small float errors that an
// exact test would reject.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct TransformTest : ::testing::Test {
    Engine engine;
};

TEST_F(TransformTest, WorldPoseThroughARotatedScaledParent) {
    Transform* parent = GameObject::Create("p")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("c", parent)->transform();
    child->SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), turns to (2,
    // 0, 0) and moves to (12, 0, 0).
    ExpectNear(child->position(), {12, 0, 0}); // +z turns to +x under a quarter turn about y
    ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(child->forward(), {1, 0, 0});
    // A direction ignores the parent's scale of 2 and its position, so its length stays 1.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->localToWorldMatrix().MultiplyPoint3x4({0, 0, 1}), {12, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
    Transform* parent = GameObject::Create("p")->transform();
    parent->SetPosition({5, 5, 0});
    Transform* a = GameObject::Create("a")->transform();
    a->SetPosition({1, 1, 0});
    Transform* b = GameObject::Create("b")->transform();
    b->SetPosition({1, 1, 0});
    // Passing true keeps the world position, so the local one becomes 1 - 5 = -4. Passing false
    // keeps the local one, so the world position becomes 1 + 5 = 6.
    a->SetParent(parent, true);
    b->SetParent(parent, false);
    ExpectNear(a->position(), {1, 1, 0});
    ExpectNear(a->localPosition(), {-4, -4, 0});
    ExpectNear(b->position(), {6, 6, 0});
    EXPECT_EQ(parent->childCount(), 2);
    b->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, ParentActiveFlagGovernsChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    parent->SetActive(false);
    // The child's own flag is untouched; only the state combined with its parents changes, so it
    // comes back when the parent does.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("c"), nullptr); // active objects only
    parent->SetActive(true);
    EXPECT_EQ(GameObject::Find("c"), child);
    EXPECT_EQ(GameObject::Find("p/c"), child);
}

struct Manager : Behaviour {
    static Ref<Manager> instance;
    InstancePolicy policy = InstancePolicy::NewestWins;
    void Awake() override { ClaimInstance(instance, this, policy); }
};
Ref<Manager> Manager::instance;

TEST_F(TransformTest, InstancePolicies) {
    struct Case {
        InstancePolicy policy;
        bool firstStays;
        bool logged;
    };
    for (Case c : {Case{InstancePolicy::NewestWins, false, false}, Case{InstancePolicy::FirstStays, true, false},
                   Case{InstancePolicy::FirstStaysLogged, true, true}}) {
        // The slot is static and outlives each case, so it is emptied before the next policy is
        // tried.
        Manager::instance.reset();
        LogCapture log;
        auto make = [&] {
            // Awake reads policy, yet policy is assigned after AddComponent. The test relies on
            // this scope holding Awake back until it closes at the return.
            BuildScope scope;
            auto* m = GameObject::Create("m")->AddComponent<Manager>();
            m->policy = c.policy;
            return m;
        };
        Manager* first = make();
        Manager* second = make();
        // Taken before the frame runs, because the second object may be destroyed in it. The Ref
        // then reads as false, where a raw pointer would dangle.
        Ref<GameObject> secondObject = second->gameObject();
        engine.StepFrames(1);
        EXPECT_EQ(Manager::instance.get(), c.firstStays ? first : second);
        EXPECT_EQ(static_cast<bool>(secondObject), !c.firstStays);
        EXPECT_EQ(log.Contains("A singleton can only be instantiated once!"), c.logged);
        for (const LogLine& line : log.Lines())
            if (line.text == "A singleton can only be instantiated once!") {
                EXPECT_EQ(line.level, LogLevel::Warning);
            }
        Destroy(Manager::instance->gameObject());
        engine.StepFrames(1);
        EXPECT_FALSE(Manager::instance); // a destroyed manager reads as absent
    }
}

} // namespace

// The world pose a transform keeps between changes must be, bit for bit, the
// one worked out afresh after each change anywhere along its chain.
TEST_F(TransformTest, AKeptWorldPoseFollowsEveryChangeAlongTheChain) {
    Transform* top = GameObject::Create("top")->transform();
    Transform* middle = GameObject::Create("middle", top)->transform();
    Transform* leaf = GameObject::Create("leaf", middle)->transform();
    Transform* other = GameObject::Create("other")->transform();
    leaf->SetLocalPosition({0.3f, 1.7f, -2.1f});
    other->SetPosition({-3, 2, 1});
    // Reads the pose with caches on first, then again with them off, and compares bytes, so even
    // 0.0 against -0.0 counts as a difference. It captures leaf by reference and so follows a
    // later reassignment.
    auto expectFresh = [&](const char* what) {
        SCOPED_TRACE(what);
        const Vector3 kept = leaf->position();
        const Matrix4x4 keptMatrix = leaf->localToWorldMatrix();
        SetFrameCachesEnabled(false);
        const Vector3 fresh = leaf->position();
        const Matrix4x4 freshMatrix = leaf->localToWorldMatrix();
        SetFrameCachesEnabled(true);
        EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof(Vector3)), 0);
        EXPECT_EQ(std::memcmp(&keptMatrix, &freshMatrix, sizeof(Matrix4x4)), 0);
    };
    // Reading the pose once before any change gives the cache something that can go stale.
    expectFresh("settled");
    // The changes build on one another, so their order matters. Several touch only an ancestor,
    // and the leaf's kept pose must still follow.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a moved top",
         [&] {
             top->SetLocalPosition({1.25f, -0.5f, 3});
         }},
        {"a turned middle", [&] { middle->SetLocalRotation(Quaternion::Euler(10, 35, -20)); }},
        {"a scaled top",
         [&] {
             top->SetLocalScale({2, 0.5f, 1.5f});
         }},
        {"a moved leaf",
         [&] {
             leaf->SetLocalPosition({-1, 0, 4});
         }},
        {"the middle under another root", [&] { middle->SetParent(other, false); }},
        {"the leaf at the root", [&] { leaf->SetParent(nullptr, true); }},
        {"the leaf under the top again", [&] { leaf->SetParent(top, false); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        expectFresh(what);
    }
    // A copy is linked under its parent without a change of its own.
    Transform* copy = Instantiate(leaf->gameObject(), other)->transform();
    // From here expectFresh looks at the copy, through its captured reference.
    leaf = copy;
    expectFresh("a copy linked under another root");
    SetFrameCachesEnabled(true);
}
