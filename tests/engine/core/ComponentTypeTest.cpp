// Adding and copying components whose type is only known at run time.
#include "engine/core/ComponentType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Base : public Behaviour {
public:
    int value = 1;
    Ref<GameObject> other;
    // An ordinary field, so a copy starts with the source's count and not with zero.
    int awakes = 0;
    void Awake() override { ++awakes; }
};
class Derived : public Base {};
// Without a default constructor there is no way to make one from its run-time type alone.
class NeedsArgument : public Component {
public:
    explicit NeedsArgument(int) {}
};

TEST(ComponentTypeTest, AddGetAndCopyByRunTimeType) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    const ComponentType& type = ComponentType::Of<Derived>();
    // Repeated calls give the same object, so a type can be compared by address.
    EXPECT_EQ(&type, &ComponentType::Of<Derived>());
    EXPECT_EQ(type.name(), "(anonymous namespace)::Derived");

    Component* made = a->AddComponent(type);
    ASSERT_NE(dynamic_cast<Derived*>(made), nullptr);
    EXPECT_EQ(made->Type(), type);
    EXPECT_EQ(static_cast<Derived*>(made)->awakes, 1);
    EXPECT_EQ(a->GetComponent(ComponentType::Of<Base>()), made); // derived types match
    EXPECT_TRUE(ComponentType::Of<Base>().Matches(*made));
    // Matching goes one way: a Derived counts as a Base, but a plain Base is not a Derived.
    EXPECT_FALSE(type.Matches(*a->AddComponent<Base>()));

    auto* source = static_cast<Derived*>(made);
    source->value = 7;
    source->other = b;
    auto* copy = dynamic_cast<Derived*>(b->AddComponentCopy(*source));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject(), b);
    EXPECT_EQ(copy->value, 7);
    EXPECT_EQ(copy->other.get(), b); // references keep their target
    EXPECT_EQ(copy->awakes, 2);      // copied count, then its own Awake
    // The copy was added once, and the source stayed on its own object.
    EXPECT_EQ(b->GetComponents<Derived>().size(), 1u);
}

TEST(ComponentTypeTest, TypesThatCannotBeMadeOrCopiedAreRefusedWithALogLine) {
    Engine engine;
    LogCapture capture;
    GameObject* a = GameObject::Create("a");
    EXPECT_EQ(a->AddComponent(ComponentType::Of<NeedsArgument>()), nullptr);
    EXPECT_TRUE(capture.Contains("cannot be made"));
    // The new object already has a transform to pass as the source, and the target has one too, so
    // the copy is refused.
    EXPECT_EQ(a->AddComponentCopy(*GameObject::Create("b")->transform()), nullptr);
    EXPECT_TRUE(capture.Contains("already has a transform"));
    // What remains is the transform the object was created with; neither refused call left a
    // component behind.
    EXPECT_EQ(a->Components().size(), 1u);
}

} // namespace
