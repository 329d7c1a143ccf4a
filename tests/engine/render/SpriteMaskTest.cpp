#include "RenderTestScene.h"

#include "engine/render/SpriteMask.h"

namespace {

using engine::Color;

class SpriteMaskTest : public RenderTestScene {};

TEST_F(SpriteMaskTest, MaskedSpritesDrawOnlyInsideTheMask) {
    engine::SpriteMask* mask = nullptr;
    Run([&] {
        OrthoCamera();
        Square("Free", Color::white(), {0, 0, 0});
        Square("Masked", Color::white(), {0, 0, 0})->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
        engine::GameObject* object = engine::GameObject::Create("Mask");
        object->transform()->SetPosition({1, 0, 0});
        mask = object->AddComponent<engine::SpriteMask>();
        mask->sprite = engine::Sprite::CreateBlank({100, 100}); // one unit at 100 pixels a unit
    });
    const engine::DrawList& list = List();
    ASSERT_EQ(list.FromSource("Masked").size(), 1u);
    const auto& masked = *list.FromSource("Masked")[0];
    ASSERT_TRUE(masked.hasClip);
    // One unit right of the centre, a unit square: 96 pixels a side.
    EXPECT_NEAR(masked.clip.x, 270 + 96 - 48, 0.01f);
    EXPECT_NEAR(masked.clip.width, 96, 0.01f);
    EXPECT_NEAR(masked.clip.y, 480 - 48, 0.01f);
    EXPECT_FALSE(list.FromSource("Free")[0]->hasClip);

    // Without an enabled mask a masked sprite is not drawn at all.
    mask->SetEnabled(false);
    engine.StepFrames(1);
    EXPECT_TRUE(List().FromSource("Masked").empty());
    EXPECT_EQ(List().FromSource("Free").size(), 1u);
}

} // namespace
