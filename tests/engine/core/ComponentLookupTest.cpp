// Lookups by type give what dynamic_cast gives (interfaces at any offset,
// virtual and ambiguous bases), and follow destroys and additions at once.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A plain interface with no tie to the component classes. Its virtual destructor makes it
// polymorphic, and the data member gives it a place of its own inside any class that inherits it.
struct IProbe {
    virtual ~IProbe() = default;
    int probe = 1;
};
struct ITag {
    virtual ~ITag() = default;
    int tag = 2;
};
struct IRoot {
    virtual ~IRoot() = default;
};
// LeftRoot and RightRoot inherit IRoot without virtual, so a class deriving from both holds two
// IRoot parts, and a dynamic_cast to IRoot cannot choose between them and gives null.
struct LeftRoot : IRoot {
    int left = 0;
};
struct RightRoot : IRoot {
    int right = 0;
};
struct IShared {
    virtual ~IShared() = default;
    int shared = 0;
};
// With virtual inheritance, a class deriving from both ViaA and ViaB holds one IShared. Where it
// sits depends on the complete object, so a cast to it needs run-time information.
struct ViaA : virtual IShared {
    int a = 0;
};
struct ViaB : virtual IShared {
    int b = 0;
};

struct Plain : Behaviour {};
struct Shape : Behaviour {};
struct Circle : Shape {};
struct Sensor : Behaviour, IProbe, ITag {};    // interfaces after the component part
struct Hidden : IProbe, Behaviour {};          // the component part is not at the start
struct Twice : Behaviour, LeftRoot, RightRoot {}; // IRoot is ambiguous
struct Diamond : Behaviour, ViaA, ViaB {};        // IShared is one virtual base
struct Secret : Behaviour, private ITag {};       // not a public ITag

// Compares the lookup with dynamic_cast for each component of the object, misses included, then
// checks that GetComponent returns the first hit in component order.
template <class T> void ExpectSameAsDynamicCast(const GameObject& object) {
    T* first = nullptr;
    for (const auto& c : object.Components()) {
        T* expected = dynamic_cast<T*>(c.get());
        EXPECT_EQ(ComponentCast::As<T>(c.get()), expected) << c->TypeName();
        // The same question is asked twice, so an answer kept from the first call is checked as
        // well as a fresh one.
        EXPECT_EQ(ComponentCast::As<T>(c.get()), expected) << c->TypeName() << " (remembered)";
        // Stays null while the casts miss. If no component matches, GetComponent must return null
        // too.
        if (!first)
            first = expected;
    }
    EXPECT_EQ(object.GetComponent<T>(), first);
}

// The fold over the comma operator runs the check for one type after another, in the order given.
template <class... T> void ExpectAllSameAsDynamicCast(const GameObject& object) {
    (ExpectSameAsDynamicCast<T>(object), ...);
}

// The order of the additions matters to the callers: Sensor comes before Hidden, so Sensor gives
// the first IProbe and Hidden the last.
GameObject* MakeMixed(Engine&) {
    GameObject* object = GameObject::Create("mixed");
    object->AddComponent<Plain>();
    object->AddComponent<Circle>();
    object->AddComponent<Sensor>();
    object->AddComponent<Hidden>();
    object->AddComponent<Twice>();
    object->AddComponent<Diamond>();
    object->AddComponent<Secret>();
    return object;
}

TEST(ComponentLookupTest, AnswersAreDynamicCastsForEveryKindOfBase) {
    Engine engine;
    GameObject* object = MakeMixed(engine);
    ExpectAllSameAsDynamicCast<Object, Component, Behaviour, Transform, Plain, Shape, Circle, Sensor, Hidden, Twice,
                               Diamond, Secret, IProbe, ITag, IRoot, LeftRoot, RightRoot, IShared, ViaA, ViaB>(*object);

    // The cases that need more than a fixed downcast, spelled out.
    EXPECT_EQ(object->GetComponent<IRoot>(), nullptr);
    auto* twice = object->GetComponent<Twice>();
    // RightRoot occurs once in Twice, so it is found although IRoot is not. It lies behind the
    // component part, so the static_cast supplies the adjusted address to compare with.
    EXPECT_EQ(object->GetComponent<RightRoot>(), static_cast<RightRoot*>(twice));
    auto* diamond = object->GetComponent<Diamond>();
    ASSERT_NE(diamond, nullptr);
    // The path through ViaB must end at the same IShared as any other path, because the base is
    // virtual.
    ViaB& viaB = *diamond;
    EXPECT_EQ(object->GetComponent<IShared>(), static_cast<IShared*>(&viaB));
    auto* hidden = object->GetComponent<Hidden>();
    EXPECT_EQ(object->GetComponent<IProbe>(), static_cast<IProbe*>(object->GetComponent<Sensor>()));
    // Hidden lists IProbe before Behaviour, so going from the component to the interface is a
    // sideways cast and not a step to a later base.
    EXPECT_EQ(object->GetComponents<IProbe>().back(), static_cast<IProbe*>(hidden));
    EXPECT_EQ(object->GetComponents<ITag>().size(), 1u); // Secret's is private
}

TEST(ComponentLookupTest, CopiesAreFoundByType) {
    Engine engine;
    GameObject* object = MakeMixed(engine);
    GameObject* copy = Instantiate(object);
    ASSERT_NE(copy, nullptr);
    ExpectAllSameAsDynamicCast<Behaviour, Shape, Circle, IProbe, ITag, IRoot, RightRoot, IShared, ViaB>(*copy);
    // The copy has an IShared part of its own; an equal pointer would mean the lookup had answered
    // with the original's component.
    EXPECT_NE(copy->GetComponent<IShared>(), object->GetComponent<IShared>());

    // Instantiate of a component answers with the copy's component.
    Hidden* hiddenCopy = Instantiate(object->GetComponent<Hidden>());
    ASSERT_NE(hiddenCopy, nullptr);
    // Copying a component brings a new object with it, so the result must not sit on the source
    // object.
    EXPECT_NE(hiddenCopy->gameObject(), object);
    EXPECT_EQ(hiddenCopy->gameObject()->GetComponents<IProbe>().back(), static_cast<IProbe*>(hiddenCopy));
    Diamond* diamondCopy = Instantiate(object->GetComponent<Diamond>());
    ASSERT_NE(diamondCopy, nullptr);
    EXPECT_EQ(diamondCopy->gameObject()->GetComponent<IShared>(), static_cast<IShared*>(diamondCopy));
}

// A component of type Made, looked up as Asked, beside one that is neither.
template <class Made, class Asked> void CheckDestroyAndReAdd(const char* label) {
    SCOPED_TRACE(label);
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Plain>();
    auto* first = child->AddComponent<Made>();
    // An object under the child gives the upward search a starting point, as the parent does for
    // the downward one.
    GameObject* below = GameObject::Create("below", child->transform());
    engine.Step(0.02f);
    ASSERT_EQ(child->GetComponent<Asked>(), static_cast<Asked*>(first));

    Destroy(first); // same frame, before the destroy point
    // The component is still in memory here, yet the lookup on the object, the list, the searches
    // down and up, and the global search must all pass over it.
    EXPECT_EQ(child->GetComponent<Asked>(), nullptr);
    EXPECT_TRUE(child->GetComponents<Asked>().empty());
    EXPECT_EQ(parent->GetComponentInChildren<Asked>(), nullptr);
    EXPECT_EQ(below->GetComponentInParent<Asked>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Asked>(), nullptr);

    auto* second = child->AddComponent<Made>(); // still in the same frame
    // Two components of type Made may exist at this moment, the old one waiting to be freed. The
    // lookups must skip it and reach the new one.
    EXPECT_EQ(child->GetComponent<Asked>(), static_cast<Asked*>(second));
    EXPECT_EQ(parent->GetComponentInChildren<Asked>(), static_cast<Asked*>(second));
    EXPECT_EQ(below->GetComponentInParent<Asked>(), static_cast<Asked*>(second));
    EXPECT_EQ(FindObjectOfType<Asked>(), static_cast<Asked*>(second));
    engine.Step(0.02f);
    // The step has passed the destroy point, so exactly the second component is left.
    EXPECT_EQ(child->GetComponents<Asked>(), std::vector<Asked*>{second});
}

TEST(ComponentLookupTest, DestroyedAndReAddedComponentsAreFoundOrNotAtOnce) {
    // The three pairs cover a match on the type itself, on a base class, and on an interface whose
    // address may differ from the component's.
    CheckDestroyAndReAdd<Circle, Circle>("exact type");
    CheckDestroyAndReAdd<Circle, Shape>("base type");
    CheckDestroyAndReAdd<Hidden, IProbe>("interface");
}

} // namespace
