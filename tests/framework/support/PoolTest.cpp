// Pools hand out copies of an inactive template most recently returned first,
// clone on demand and park returns at local zero under the pool.
#include "SupportFixture.h"

#include "framework/support/pool/Pool.h"
#include "framework/support/pool/PoolInstance.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Counts the callbacks a pooled component receives, so that the tests can tell a fresh clone from
// a reused copy. MakePool builds an inactive template and a pool of a given size. The tests then
// take copies with CreatePoolInstance, hand them back with DestroyPoolInstance and compare idle
// count, parent and callback counts.
class Item : public UniPool::PoolInstance {
public:
    static inline int awakes = 0; // every Awake, template and copies
    int released = 0;
    void Awake() override { ++awakes; }
    void OnRelease_Pool() override { ++released; }
};

class ItemPool : public UniPool::Pool<Item> {};

struct PoolTest : SupportFixture {
    ItemPool* pool = nullptr;
    Item* model = nullptr;
    // The counter is static and outlives a test, so it restarts here before a template is created.
    PoolTest() { Item::awakes = 0; }

    void MakePool(int size) {
        Build([&, size] {
            model = GameObject::Create("Item")->AddComponent<Item>();
            pool = GameObject::Create("Pool")->AddComponent<ItemPool>();
            // Model and size are set inside the build step, before the pool makes its copies from
            // them.
            pool->model = model;
            pool->size = size;
        });
    }
};

TEST_F(PoolTest, CreationParksInactiveCopiesAndTheTemplateIsNeverHandedOut) {
    MakePool(3);
    EXPECT_FALSE(model->gameObject()->activeSelf());
    EXPECT_FALSE(model->CanDestroy());
    EXPECT_EQ(pool->IdleCount(), 3u);
    EXPECT_EQ(pool->transform()->childCount(), 3);
    // The single Awake belongs to the template.
    EXPECT_EQ(Item::awakes, 1); // copies made inactive wait for their activation
    for (int i = 0; i < 3; ++i) {
        Item* copy = pool->transform()->GetChild(i)->gameObject()->GetComponent<Item>();
        EXPECT_FALSE(copy->gameObject()->activeSelf());
        EXPECT_TRUE(copy->PoolInstanceIsDestroyed());
        EXPECT_EQ(copy->Pool(), pool);
    }
    // Returning the template must not add it to the idle copies, or a later request could hand it
    // out.
    model->DestroyPoolInstance();
    EXPECT_EQ(pool->IdleCount(), 3u);
    // Four requests against three idle copies force one extra clone, so both sources are checked.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(pool->CreatePoolInstance(), model);
}

TEST_F(PoolTest, EmptyPoolClonesOnDemandAndReusesReturnsLastInFirstOut) {
    MakePool(0);
    Item* a = pool->CreatePoolInstance();
    ASSERT_NE(a, nullptr);
    // The size grows with each clone made on demand, here from 0 to 1. Reusing a returned copy
    // leaves it unchanged.
    EXPECT_EQ(pool->size, 1);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    // One Awake is the template's and one is the copy's, which ran when it was activated. Reuse
    // below adds none.
    EXPECT_EQ(Item::awakes, 2);
    a->DestroyPoolInstance();
    EXPECT_EQ(pool->CreatePoolInstance(), a);
    EXPECT_EQ(pool->size, 1);
    EXPECT_EQ(Item::awakes, 2);

    // Copy a is still out, so a second clone is needed and the size becomes 2.
    Item* b = pool->CreatePoolInstance();
    EXPECT_EQ(pool->size, 2);
    a->DestroyPoolInstance();
    b->DestroyPoolInstance();
    EXPECT_EQ(pool->CreatePoolInstance(), b);
    EXPECT_EQ(pool->CreatePoolInstance(), a);
}

TEST_F(PoolTest, AReturnParksAtLocalZeroAndASecondReturnOnlyRaisesTheEvent) {
    MakePool(1);
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    Item* a = pool->CreatePoolInstance();
    // The test counts from this baseline, so releases raised while the pool was being filled do
    // not matter.
    const int parked = a->released;
    // The copy gets a foreign parent and an offset, so the return has to undo both.
    a->transform()->SetParent(elsewhere->transform(), false);
    a->transform()->SetPosition(Vector3(4.0f, 5.0f, 6.0f));
    int events = 0;
    auto listening = a->onDestroyPoolInstance.Subscribe([&] { ++events; });

    a->DestroyPoolInstance();
    // A second idle entry for the same copy would let two callers receive it. The idle count
    // therefore stays at 1 and the release callback runs once, though the event is raised twice.
    a->DestroyPoolInstance();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(a->released, parked + 1);
    EXPECT_EQ(pool->IdleCount(), 1u);
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(a->transform()->localPosition(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(PoolTest, AnIdleEntryNotMarkedIdleIsLoggedAndHandedOut) {
    MakePool(1);
    Item* a = pool->CreatePoolInstance();
    a->DestroyPoolInstance();
    // The copy is still in the idle list but its mark now says it is in use. The pool reports the
    // mismatch once and still serves the request.
    a->SetPoolInstanceIsDestroyed(false);
    EXPECT_EQ(pool->CreatePoolInstance(), a);
    EXPECT_EQ(CountLines("Pop an active object : Item"), 1);
}

TEST_F(PoolTest, AnInstancePlacedByHandIsDestroyedOnReturn) {
    Item* loose = nullptr;
    Build([&] { loose = GameObject::Create("Loose")->AddComponent<Item>(); });
    // The raw pointer cannot tell whether its object still exists. The Ref turns false once the
    // object is destroyed, which is checked after the frame.
    engine::Ref<GameObject> object = loose->gameObject();
    int events = 0;
    auto listening = loose->onDestroyPoolInstance.Subscribe([&] { ++events; });
    loose->DestroyPoolInstance();
    EXPECT_EQ(events, 1);
    engine.StepFrames(1);
    EXPECT_FALSE(object);
}

} // namespace
