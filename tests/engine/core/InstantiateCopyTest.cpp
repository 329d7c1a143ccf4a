// Instantiate with components whose copy constructors do more than copy
// fields: Refs passed by value, assigned, kept in growing containers, and
// members that cannot be shared with the original.
#include "engine/core/Behaviour.h"
#include "engine/core/CopiesEmpty.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

// Each field receives its reference in the copy by a different route, so that none of the routes
// can leave it pointing into the original.
struct Holder : Behaviour {
    Ref<GameObject> direct;
    Ref<GameObject> assigned;
    Ref<Transform> passed;
    std::vector<Ref<GameObject>> list;
    std::map<int, Ref<GameObject>> byKey;
    std::function<GameObject*()> captured;

    Holder() = default;
    // Once written by hand, the copy constructor must pass the source on to Behaviour itself, and
    // the fields missing from the initialiser list start out empty.
    Holder(const Holder& other) : Behaviour(other), direct(other.direct) {
        assigned = other.assigned; // assigned in the body
        Take(other.passed);        // passed by value
        // When the vector outgrows its storage, the references already in it move to new addresses
        // while the copy is still being built.
        for (const auto& r : other.list)
            list.push_back(r); // grows (and moves) one by one
        byKey = other.byKey;
        // Copying the function also copies the reference captured inside it, which is not a field
        // of the Holder.
        captured = other.captured;
    }
    // The parameter is a temporary reference that is gone after the call; the one that must end up
    // right is the field copied from it.
    void Take(Ref<Transform> t) { passed = t; }
};

TEST(InstantiateCopyTest, RefsInTheCopyPointIntoItWhateverTheCopyConstructorDoes) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    std::vector<GameObject*> kids;
    // Twenty entries are enough to make a list filled one by one grow several times.
    for (int i = 0; i < 20; ++i)
        kids.push_back(GameObject::Create("kid" + std::to_string(i), root->transform()));
    GameObject* outside = GameObject::Create("outside");
    auto* h = root->AddComponent<Holder>();
    h->direct = kids[0];
    h->assigned = kids[1];
    h->passed = kids[2]->transform();
    for (GameObject* k : kids)
        h->list.emplace_back(k);
    h->list.emplace_back(outside);
    h->byKey[1] = kids[3];
    h->byKey[2] = outside;
    Ref<GameObject> inCapture(kids[4]);
    h->captured = [inCapture] { return inCapture.get(); };

    GameObject* copy = Instantiate(root);
    auto* c = copy->GetComponent<Holder>();
    ASSERT_NE(c, nullptr);
    // Finds the counterpart of an original child by its index, which relies on the copy keeping
    // the order of the children.
    auto kid = [&](int i) { return copy->transform()->GetChild(i)->gameObject(); };
    EXPECT_EQ(c->direct.get(), kid(0));
    EXPECT_EQ(c->assigned.get(), kid(1));
    EXPECT_EQ(c->passed.get(), kid(2)->transform());
    // Twenty children and the outside object.
    ASSERT_EQ(c->list.size(), 21u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(c->list[static_cast<std::size_t>(i)].get(), kid(i)) << i;
    EXPECT_EQ(c->list[20].get(), outside); // outside the tree: kept
    EXPECT_EQ(c->byKey[1].get(), kid(3));
    EXPECT_EQ(c->byKey[2].get(), outside);
    EXPECT_EQ(c->captured(), kid(4));
    // The original is untouched.
    EXPECT_EQ(h->direct.get(), kids[0]);
    EXPECT_EQ(h->list[5].get(), kids[5]);
    EXPECT_EQ(h->captured(), kids[4]);
}

struct Listener : Behaviour {
    // One event for all listeners, original and copy alike. It is static, so it outlives the
    // engine of a test.
    static Event<int>& Source() {
        static Event<int> source;
        return source;
    }
    Subscription subscription;
    RoutineHandle routine;
    // A unique_ptr cannot be copied and would make the whole component uncopyable; the wrapper
    // lets the copy start with an empty value instead.
    CopiesEmpty<std::unique_ptr<int>> cache;
    int heard = 0;
    void Awake() override {
        // The listener captures this, so a copy needs a subscription of its own to add to its own
        // count.
        subscription = Source().Subscribe([this](int v) { heard += v; });
        cache.value = std::make_unique<int>(5);
    }
};

TEST(InstantiateCopyTest, MoveOnlyMembersStartEmptyInTheCopy) {
    Engine engine;
    GameObject* original = GameObject::Create("listener");
    auto* l = original->AddComponent<Listener>();
    ASSERT_TRUE(l->subscription.Active());
    int* originalCache = l->cache.value.get();
    GameObject* copy = Instantiate(original);
    auto* c = copy->GetComponent<Listener>();
    ASSERT_NE(c, nullptr);                 // not dropped
    ASSERT_TRUE(c->subscription.Active()); // its own, made by its Awake
    EXPECT_NE(c->cache.value.get(), originalCache);
    Listener::Source().Raise(2);
    EXPECT_EQ(l->heard, 2);
    EXPECT_EQ(c->heard, 2); // each heard it once
    // Destroying the copy ends its subscription, so the next raise must reach the original alone
    // and bring it from 2 to 3.
    DestroyImmediate(copy);
    Listener::Source().Raise(1);
    EXPECT_EQ(l->heard, 3); // the original still listens
}

// It can still be added to an object, because the deleted constructor matters only when a copy is
// asked for at run time.
struct Uncopyable : Behaviour {
    Uncopyable() = default;
    Uncopyable(const Uncopyable&) = delete;
};

TEST(InstantiateCopyTest, AComponentThatCannotBeCopiedFailsLoudlyAndMakesNothing) {
    Engine engine;
    GameObject* original = GameObject::Create("root");
    // The component sits on a child, so the failure concerns an object below the root being
    // copied.
    GameObject::Create("child", original->transform())->AddComponent<Uncopyable>();
    const std::size_t before = engine.ObjectCount();
    EXPECT_THROW(Instantiate(original), std::logic_error);
    // An unchanged count shows that no part of the copied tree was left behind.
    EXPECT_EQ(engine.ObjectCount(), before);
}

} // namespace
