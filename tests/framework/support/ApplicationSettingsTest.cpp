// Application settings helpers: sorting orders from depth, the screen
// resolution request, render-queue overrides, sorting layers and the
// low-end switch.
#include "SupportFixture.h"

#include "framework/support/settings/DestroyOnLowEnd.h"
#include "framework/support/settings/Quality.h"
#include "framework/support/settings/RenderQueueOverride.h"
#include "framework/support/settings/RenderQueueOverride_Material.h"
#include "framework/support/settings/SetApplicationTargetFramerate.h"
#include "framework/support/settings/SetScreenResolution.h"
#include "framework/support/settings/SortingLayer.h"
#include "framework/support/settings/SpriteDepthSorting.h"
#include "framework/support/time/UniTime.h"

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"

using namespace UniApplication;
using engine::GameObject;

namespace {

// Adds settings components to an empty scene, steps a frame where the effect needs one, and reads
// the result from the renderer, material, input system or application. Several of these settings
// are global: the low-end switch, the sorting layers, the pause and the target frame rate. Tests
// that change them put them back, so that the next test starts from the same state. Sprite and
// Order serve the depth test, building a renderer with its sorting component and reading back the
// order.
struct ApplicationSettingsTest : SupportFixture {
    ApplicationSettingsTest() {
        Build([] {});
    }
    // The low-end switch is static and outlives the fixture, so it is reset here however the test
    // ended.
    ~ApplicationSettingsTest() override { Quality::SetLowEnd(false); }

    // The z given is local to the parent. The offset is set after the component is added, so
    // callers step a frame before reading the order.
    SpriteDepthSorting* Sprite(const std::string& name, float z, int offset, engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform()->SetLocalPosition({0, 0, z});
        object->AddComponent<engine::SpriteRenderer>();
        auto* sorting = object->AddComponent<SpriteDepthSorting>();
        sorting->sortingDepthOffset = offset;
        return sorting;
    }
    int Order(const SpriteDepthSorting* s) const { return s->GetComponent<engine::SpriteRenderer>()->sortingOrder; }
};

TEST_F(ApplicationSettingsTest, SortingOrderFromDepthRoundsHalfToEven) {
    SpriteDepthSorting* parent = Sprite("Parent", -0.25f, 3);
    SpriteDepthSorting* child = Sprite("Child", 0.1f, 2, parent->transform());
    SpriteDepthSorting* low = Sprite("Low", -0.125f, 0);
    SpriteDepthSorting* high = Sprite("High", -0.375f, 0);
    engine.Step(0.02f);
    // Order is -z x 100 plus the offset: 25 + 3. The child adds its own -10 + 2 to its parent's
    // 28, giving 20.
    EXPECT_EQ(Order(parent), 28);
    EXPECT_EQ(Order(child), 28 - 10 + 2);
    // 0.125 and 0.375 are exact in binary, so the products are true halves: 12.5 goes down to 12
    // and 37.5 up to 38, the even neighbour each time.
    EXPECT_EQ(Order(low), 12);
    EXPECT_EQ(Order(high), 38);

    // With world z and no sorting parent, the parent's 28 drops out: 0.15 x 100 + 2 = 17.
    child->useLocalZPosition = false;
    child->ForceSetParent(nullptr); // its world z then: -0.15
    engine.Step(0.02f);
    EXPECT_EQ(Order(child), 15 + 2);
}

TEST_F(ApplicationSettingsTest, ScreenResolutionAsksForThreeQuartersAndASecondOneLeaves) {
    auto& input = engine::ScriptedInput::Attach(engine);
    input.SetScreenSize(1080, 1920);
    // The scripted size has to be in effect before the component is added, because the request is
    // read right afterwards without another frame.
    engine.Step(0.02f);
    auto* resolution = GameObject::Create("Resolution")->AddComponent<SetScreenResolution>();
    const auto request = engine::InputSystem::Get().TakeResolutionRequest();
    EXPECT_TRUE(request.pending);
    // Three quarters of each side: 1080 x 0.75 = 810 and 1920 x 0.75 = 1440.
    EXPECT_EQ(request.width, 810);
    EXPECT_EQ(request.height, 1440);
    // Plays the platform's part by granting the requested size; the effective scale is then 810 /
    // 1080 = 0.75.
    input.SetScreenSize(810, 1440);
    engine.Step(0.02f);
    EXPECT_FLOAT_EQ(resolution->EffectiveScreenScaleDown(), 0.75f);

    GameObject::Create("Second")->AddComponent<SetScreenResolution>();
    EXPECT_EQ(CountLines("A singleton can only be instantiated once!"), 1);
    // The first request was already taken above, so a pending one here could only come from the
    // second component.
    EXPECT_FALSE(engine::InputSystem::Get().TakeResolutionRequest().pending);
    EXPECT_EQ(SetScreenResolution::Instance(), resolution);
}

TEST_F(ApplicationSettingsTest, RenderQueueOnTheSharedMaterialReachesEverySharer) {
    auto shared = engine::Material::Create();
    auto* first = GameObject::Create("First")->AddComponent<engine::SpriteRenderer>();
    auto* second = GameObject::Create("Second")->AddComponent<engine::SpriteRenderer>();
    auto* third = GameObject::Create("Third")->AddComponent<engine::SpriteRenderer>();
    for (auto* r : {first, second, third})
        r->SetSharedMaterial(shared);
    first->gameObject()->AddComponent<RenderQueueOverride>()->renderQueue = 3100;
    auto* own = third->gameObject()->AddComponent<RenderQueueOverride>();
    own->renderQueue = 2500;
    // This renderer gets a material of its own, so 2500 must not reach the shared one, which is
    // checked to still hold 3100.
    own->useSharedMaterial = false;
    auto loose = engine::Material::Create();
    auto* byMaterial = GameObject::Create("ByMaterial")->AddComponent<RenderQueueOverride_Material>();
    byMaterial->material = loose;
    engine.Step(0.02f);
    // Read through the second renderer, which has no override and changes only because it shares
    // the material.
    EXPECT_EQ(second->sharedMaterial()->renderQueue, 3100);
    EXPECT_EQ(third->material()->renderQueue, 2500);
    EXPECT_EQ(shared->renderQueue, 3100);
    EXPECT_EQ(loose->renderQueue, 3000);
}

TEST_F(ApplicationSettingsTest, SortingLayerIsSkippedWhileThePauseHolds) {
    // The layer list is global; its names are kept so that the last line can restore them.
    std::vector<std::string> previous;
    for (const auto& info : engine::SortingLayer::layers())
        previous.push_back(info.name);
    engine::SortingLayer::SetLayers({"Default", "Front"});
    auto make = [] {
        GameObject* object = GameObject::Create("Layered");
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        auto* layer = object->AddComponent<SortingLayer>();
        layer->sortingLayerName = "Front";
        layer->orderInLayer = 7;
        // Called directly, so the renderer can be checked without stepping a frame.
        layer->UpdateSortingLayer();
        return renderer;
    };
    engine::SpriteRenderer* set = make();
    EXPECT_EQ(set->sortingLayerName(), "Front");
    EXPECT_EQ(set->sortingOrder, 7);
    UniTime::UniTime::SetPaused(true);
    // The same setup while paused: the update is ignored and the renderer keeps its initial layer
    // and order.
    engine::SpriteRenderer* skipped = make();
    EXPECT_EQ(skipped->sortingLayerName(), "Default");
    EXPECT_EQ(skipped->sortingOrder, 0);
    UniTime::UniTime::SetPaused(false);
    engine::SortingLayer::SetLayers(previous);
}

TEST_F(ApplicationSettingsTest, LowEndRemovesObjectsAndPicksItsFrameRate) {
    const int before = engine::Application::targetFrameRate();
    // Set before Build, since the components choose their behaviour from it while the scene
    // starts. The frame rate is then read without a frame in between.
    Quality::SetLowEnd(true);
    EXPECT_FALSE(Quality::HighEnd());
    Build([] {
        auto* r = GameObject::Create("Rate")->AddComponent<SetApplicationTargetFramerate>();
        r->lowEndTargetFramerate = 30;
    });
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    Build([] { GameObject::Create("Fancy")->AddComponent<DestroyOnLowEnd>(); });
    // The removal is checked after a frame, and the high-end case below steps one as well, so that
    // survival is tested under the same conditions.
    engine.Step(0.02f);
    EXPECT_EQ(GameObject::Find("Fancy"), nullptr);
    // Setting high end also clears low end, so the same object now stays.
    Quality::SetHighEnd(true);
    Build([] { GameObject::Create("Fancy")->AddComponent<DestroyOnLowEnd>(); });
    engine.Step(0.02f);
    EXPECT_NE(GameObject::Find("Fancy"), nullptr);
    engine::Application::SetTargetFrameRate(before);
}

} // namespace
