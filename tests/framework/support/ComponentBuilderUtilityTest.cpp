// Building, finding, copying and trimming components from code.
#include "SupportFixture.h"

#include "framework/support/building/ComponentBuilderUtility.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

using engine::GameObject;
using UniEditor::ComponentBuilderUtility;

namespace {

// An empty component, so the tests can count and find it without side effects.
struct Marker : engine::Behaviour {};
// Lets the removal table show that listing a base type also covers what derives from it.
struct DerivedMarker : Marker {};

struct ComponentBuilderUtilityTest : SupportFixture {
    ComponentBuilderUtilityTest() {
        // An empty scene is enough: the tests create their own objects once it stands.
        Build([] {});
    }
};

TEST_F(ComponentBuilderUtilityTest, BuildsANamedChildAtItsParentsOrigin) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({3, 4, 5});
    // With neither name nor parent given, the object takes the type's name and sits at the scene
    // root.
    Marker* plain = ComponentBuilderUtility::BuildComponent<Marker>();
    EXPECT_EQ(plain->gameObject()->name, "Marker");
    EXPECT_EQ(plain->transform()->parent(), nullptr);

    Marker* child = ComponentBuilderUtility::BuildComponent<Marker>("Child", parent->transform());
    EXPECT_EQ(child->gameObject()->name, "Child");
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    // The local offset is zero, so the world position below equals the parent's (3, 4, 5).
    EXPECT_EQ(child->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(child->transform()->position(), (engine::Vector3{3, 4, 5}));

    parent->transform()->SetLocalScale({2, 2, 2});
    // The new object becomes a sibling of the one passed in, not its child, and takes the type's
    // name since none is given.
    Marker* placed = ComponentBuilderUtility::BuildAtSamePlace<Marker>(child);
    EXPECT_EQ(placed->transform()->parent(), parent->transform());
    EXPECT_EQ(placed->gameObject()->name, "Marker");
}

TEST_F(ComponentBuilderUtilityTest, BuildIfMissingFindsOnlyActiveOnes) {
    GameObject* holder = GameObject::Create("Holder");
    Marker* existing = holder->AddComponent<Marker>();
    EXPECT_EQ(ComponentBuilderUtility::BuildComponentIfDoesntExist<Marker>(), existing);
    // Deactivating the holder hides its component from the search. The component still exists, so
    // the scene then holds two markers.
    holder->SetActive(false);
    Marker* built = ComponentBuilderUtility::BuildComponentIfDoesntExist<Marker>();
    EXPECT_NE(built, existing);
    EXPECT_EQ(built->gameObject()->name, "Marker");
}

TEST_F(ComponentBuilderUtilityTest, GetOrAddAddsOnlyWhenAbsent) {
    GameObject* holder = GameObject::Create("Holder");
    Marker* added = ComponentBuilderUtility::GetOrAddComponent<Marker>(holder);
    // Passing a component works on the object that owns it, so the marker finds itself and no
    // second one is added.
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<Marker>(added), added);
    EXPECT_EQ(holder->GetComponents<Marker>().size(), 1u);
    // The cast gives the null argument a GameObject type, as a bare nullptr has none. The answer
    // for a null object is null, with nothing created.
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<Marker>(static_cast<GameObject*>(nullptr)), nullptr);
}

TEST_F(ComponentBuilderUtilityTest, CopyKeepsTheListedTypesOnTheRootAndClonesChildrenUnchanged) {
    GameObject* original = GameObject::Create("Original");
    original->AddComponent<engine::SpriteRenderer>();
    original->AddComponent<engine::BoxCollider2D>();
    original->AddComponent<Marker>();
    GameObject* child = GameObject::Create("Child", original->transform());
    child->AddComponent<Marker>();

    // The filter names the base class Renderer, and SpriteRenderer passes because it derives from
    // it. The collider and the marker are left out.
    GameObject* copy = ComponentBuilderUtility::CopyComponents<engine::Renderer>("Copy", original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Copy");
    // Two components: the transform, which stays without being listed, and the sprite renderer.
    ASSERT_EQ(copy->Components().size(), 2u);
    EXPECT_NE(copy->GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Marker>(), nullptr);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    // The filter stops at the root: the cloned child keeps its Marker though the copy's root lost
    // its own.
    EXPECT_NE(copy->transform()->GetChild(0)->gameObject()->GetComponent<Marker>(), nullptr);
    // The transform and the three added components are all still on the original, so trimming
    // touched the copy alone.
    EXPECT_EQ(original->Components().size(), 4u);
}

TEST_F(ComponentBuilderUtilityTest, DestroyComponentsTable) {
    // Without `keep` the listed types (and types derived from them) go; with
    // it everything else does. `immediate` removes them during the call.
    struct Case {
        bool keep, immediate;
        int markersLeft, renderersLeft;           // right after the call
        int markersAfterFrame, renderersAfterFrame; // once the frame's destroys ran
    };
    // Marker is the listed type, and the object starts with two markers (one derived) and one
    // renderer. Dropping Marker ends at 0 and 1, keeping it ends at 2 and 0. Deferred cases still
    // show 2 and 1 right after the call and reach the same end a frame later.
    for (const Case c : {Case{false, true, 0, 1, 0, 1}, Case{true, true, 2, 0, 2, 0}, Case{false, false, 2, 1, 0, 1},
                         Case{true, false, 2, 1, 2, 0}}) {
        SCOPED_TRACE(::testing::Message() << "keep " << c.keep << " immediate " << c.immediate);
        GameObject* object = GameObject::Create("Trimmed");
        object->AddComponent<Marker>();
        object->AddComponent<DerivedMarker>();
        object->AddComponent<engine::SpriteRenderer>();
        ComponentBuilderUtility::DestroyComponents(object, {&engine::ComponentType::Of<Marker>()}, c.keep, c.immediate);
        // The argument is a null pointer that carries nothing but its type. The dynamic_cast also
        // matches derived types, so a DerivedMarker counts as a Marker.
        auto count = [&](auto* typeTag) {
            using T = std::remove_pointer_t<decltype(typeTag)>;
            int n = 0;
            for (const auto& component : object->Components())
                n += dynamic_cast<T*>(component.get()) != nullptr;
            return n;
        };
        EXPECT_EQ(count(static_cast<Marker*>(nullptr)), c.markersLeft);
        EXPECT_EQ(count(static_cast<engine::SpriteRenderer*>(nullptr)), c.renderersLeft);
        // One step lets the deferred destroys run; in the immediate cases the counts must stay as
        // they were.
        engine.Step(0.02f);
        EXPECT_EQ(count(static_cast<Marker*>(nullptr)), c.markersAfterFrame);
        EXPECT_EQ(count(static_cast<engine::SpriteRenderer*>(nullptr)), c.renderersAfterFrame);
        // The transform outlives all four cases, even those with keep set, where it isn't on the
        // list.
        EXPECT_NE(object->transform(), nullptr);
    }
}

} // namespace
