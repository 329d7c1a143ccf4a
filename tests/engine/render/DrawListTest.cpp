/*
 * Checks the list of draw commands a scene turns into: which objects get in, in what order, and
 * with what rectangles, colours and clips. A test builds its scene in Run and reads the result
 * through List; after a later change it must step a frame to have the list built anew. Rectangles
 * in the list count y downwards from the top left, unlike camera rectangles, and a full-screen
 * camera here shows 96 pixels a unit about (270, 480).
 */
#include "RenderTestScene.h"

#include "engine/render/FontMetrics.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TextMesh.h"

using engine::Color;
using engine::Color32;
using engine::DrawKind;
using engine::Rect;

namespace {

class DrawListTest : public RenderTestScene {
protected:
    // Gives the names in drawing order without the clears, which no object draws. A negative view
    // takes in every view; otherwise the number is an index into the list's views.
    std::vector<std::string> Sources(int view = -1) {
        std::vector<std::string> names;
        for (const auto& c : List().commands)
            if (c.kind != DrawKind::Clear && (view < 0 || c.view == view))
                names.push_back(c.source);
        return names;
    }
    void ExpectRect(const Rect& actual, const Rect& expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
        EXPECT_NEAR(actual.width, expected.width, 0.01f);
        EXPECT_NEAR(actual.height, expected.height, 0.01f);
    }
};

TEST_F(DrawListTest, SmallSceneGivesClearSpritesAndTextInOrder) {
    Run([] {
        OrthoCamera();
        // Made first but with the higher order, so a list in order of creation would fail the
        // check of the sources.
        Square("Front", Color::green(), {0, 0, 0}, 1);
        Square("Back", Color::red(), {1, 0, 0}, 0);
        auto* label = engine::GameObject::Create("Label")->AddComponent<engine::TextMesh>();
        label->transform()->SetPosition({0, 2, 0});
        label->text = "Hello";
        label->characterSize = 0.5f;
        label->fontSize = 20; // one unit: 96 pixels
        label->anchor = engine::TextAnchor::MiddleCenter;
        label->color = Color::yellow();
        label->sortingOrder = 5;
    });
    const engine::DrawList& list = List();
    EXPECT_EQ(list.screenWidth, 540);
    EXPECT_EQ(list.screenHeight, 960);
    ASSERT_EQ(list.views.size(), 1u);
    EXPECT_EQ(list.views[0].name, "Main Camera");
    // One clear, two squares and one text.
    ASSERT_EQ(list.commands.size(), 4u);

    const auto& clear = list.commands[0];
    EXPECT_EQ(clear.kind, DrawKind::Clear);
    EXPECT_TRUE(clear.color == Color(0, 0, 0.5f, 1));
    ExpectRect(clear.rect, {0, 0, 540, 960});

    EXPECT_EQ(Sources(), (std::vector<std::string>{"Back", "Front", "Label"}));

    // The back square, one unit right of centre: 96 pixels a side, top-left origin.
    const auto& back = list.commands[1];
    EXPECT_EQ(back.kind, DrawKind::Triangles);
    // Two triangles share the four corners.
    EXPECT_EQ(back.indexCount, 6u);
    ASSERT_EQ(back.vertexCount, 4u);
    ExpectRect(list.Bounds(back), {270 + 96 - 48, 480 - 48, 96, 96});
    EXPECT_TRUE(list.vertices[back.firstVertex].color == Color32(255, 0, 0, 255));
    EXPECT_TRUE(list.vertices[back.firstVertex].uv == engine::Vector2(0, 0));
    // Two vertices on from the first is the opposite corner of the quad.
    EXPECT_TRUE(list.vertices[back.firstVertex + 2].uv == engine::Vector2(1, 1));
    ASSERT_TRUE(back.texture);

    const engine::DrawCommand* text = list.FindText("Hello");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->source, "Label");
    EXPECT_EQ(text->view, 0);
    EXPECT_NEAR(text->fontSize, 96.0f, 1e-3f);
    EXPECT_TRUE(text->color == Color::yellow());
    // Centred on (270, 288): 5 characters of 0.55 x 96, one line of 1.2 x 96.
    ExpectRect(text->rect, {270 - 132, 288 - 57.6f, 264, 115.2f});
    // The position is where the text starts, not the anchor point: 270 less half the width of 264.
    EXPECT_NEAR(text->position.x, 138.0f, 0.01f);
}

TEST_F(DrawListTest, SortingLayersThenOrderThenDistance) {
    Run([] {
        // Layers are drawn in the order listed here. The layer outranks the order in it: -100 in
        // the last layer still comes after 3 in the middle one, and 50 in the first layer comes
        // before both.
        engine::SortingLayer::SetLayers({"Background", "Default", "Foreground"});
        OrthoCamera();
        Square("FrontLayerLowOrder", Color::white(), {0, 0, 0}, -100)->SetSortingLayerName("Foreground");
        // Near and Far share layer and order, so distance decides and the farther is drawn first.
        // HighOrder is farther than both, but its order of 3 puts it after them.
        Square("Near", Color::white(), {0, 0, -1});
        Square("Far", Color::white(), {0, 0, 1});
        Square("HighOrder", Color::white(), {0, 0, 5}, 3);
        Square("BackLayer", Color::white(), {0, 0, -5}, 50)->SetSortingLayerName("Background");
    });
    EXPECT_EQ(Sources(), (std::vector<std::string>{"BackLayer", "Far", "Near", "HighOrder", "FrontLayerLowOrder"}));
}

TEST_F(DrawListTest, HiddenThingsAreNotDrawn) {
    engine::SpriteRenderer* disabled = nullptr;
    Run([&] {
        // Clears bit 8 alone, so of the squares below the mask hides just the one put on layer 8.
        OrthoCamera()->cullingMask = ~(1 << 8);
        Square("Shown", Color::white(), {0, 0, 0});
        disabled = Square("Disabled", Color::white(), {0, 0, 0});
        disabled->SetEnabled(false);
        Square("Inactive", Color::white(), {0, 0, 0})->gameObject()->SetActive(false);
        Square("OtherLayer", Color::white(), {0, 0, 0})->gameObject()->SetLayer(8);
        Square("BehindCamera", Color::white(), {0, 0, -20});
        // Half the view's width is 270 / 96 = 2.8125 units, so x = 50 is far outside. Each square
        // but the first has a single reason to be missing.
        Square("OffScreen", Color::white(), {50, 0, 0});
        Square("NoSprite", Color::white(), {0, 0, 0})->sprite = nullptr;
    });
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Shown"}));
    disabled->SetEnabled(true);
    engine.StepFrames(1);
    // Both squares tie on layer, order and distance, and the one made first comes first.
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Shown", "Disabled"}));
}

TEST_F(DrawListTest, CamerasDrawByDepthAndAPartialViewportIsClipped) {
    Run([] {
        engine::Camera* overlay = OrthoCamera("Overlay");
        // This camera is made before the other, so its place as the second view comes from its
        // depth.
        overlay->depth = 1;
        overlay->rect = Rect(0, 0.5f, 1, 0.5f); // upper half of the screen
        overlay->clearFlags = engine::CameraClearFlags::Depth;
        overlay->cullingMask = 1 << 9;
        // Sees layer 0 alone, as the other camera sees layer 9 alone, so each square turns up in
        // exactly one view.
        OrthoCamera("World")->cullingMask = 1;
        Square("InWorld", Color::white(), {0, 0, 0});
        Square("InOverlay", Color::white(), {0, 0, 0})->gameObject()->SetLayer(9);
    });
    const engine::DrawList& list = List();
    ASSERT_EQ(list.views.size(), 2u);
    EXPECT_EQ(list.views[0].name, "World");
    EXPECT_EQ(list.views[1].name, "Overlay");
    // The camera's rectangle counts y from the bottom, so its upper half starts at 0.5 there but
    // at 0 in the list.
    ExpectRect(list.views[1].rect, {0, 0, 540, 480});
    EXPECT_EQ(Sources(0), (std::vector<std::string>{"InWorld"}));
    EXPECT_EQ(Sources(1), (std::vector<std::string>{"InOverlay"}));
    const auto overlayCommands = list.FromSource("InOverlay");
    ASSERT_EQ(overlayCommands.size(), 1u);
    EXPECT_TRUE(overlayCommands[0]->hasClip);
    ExpectRect(overlayCommands[0]->clip, {0, 0, 540, 480});
    // Size 5 over a 480-pixel view: 48 pixels per unit, centred in the top half.
    ExpectRect(list.Bounds(*overlayCommands[0]), {270 - 24, 240 - 24, 48, 48});
    // A view that fills the screen needs no clip.
    EXPECT_FALSE(list.FromSource("InWorld")[0]->hasClip);
}

TEST_F(DrawListTest, OverlayPassesComeAfterTheCameras) {
    auto& render = engine::RenderSystem::Get();
    // The subscription is kept in a variable because the pass has to stay registered until the
    // Reset below.
    engine::Subscription pass = render.OverlayPasses().Subscribe([](engine::DrawList& list) {
        // The returned index ties the text to its view, and the check on the view's kind looks it
        // up the same way.
        const int view = list.AddView("Canvas", engine::ViewKind::Canvas, Rect(0, 0, 540, 960));
        list.AddText(view, "Title", "Score", 40, Color::white(), Rect(0, 0, 540, 100), engine::TextAnchor::UpperCenter);
    });
    Run([] {
        OrthoCamera();
        Square("Sprite", Color::white(), {0, 0, 0});
    });
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Sprite", "Title"}));
    const engine::DrawCommand* title = List().FindText("Score");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(List().views[title->view].kind, engine::ViewKind::Canvas);
    // Five characters of 0.55 x 40 = 22 pixels make 110, so the text starts 55 left of the centre,
    // at 215.
    EXPECT_NEAR(title->position.x, 270 - 5 * 0.55f * 40 / 2, 1e-3f);
    pass.Reset();
    // Dropping the pass does not change the list already built; the next frame makes one without
    // the text.
    engine.StepFrames(1);
    EXPECT_EQ(List().FindText("Score"), nullptr);
}

TEST_F(DrawListTest, InstalledFontMeasurerLaysTextOut) {
    // Makes each character as wide as the font size: "ab" at 10 measures 20 x 10. Set in the lower
    // right of a 100 x 50 box it starts at (80, 40).
    engine::FontMetrics::SetMeasurer([](const std::string& text, float size, engine::FontStyle) {
        return engine::Vector2(static_cast<float>(text.size()) * size, size);
    });
    engine::DrawList list;
    const auto& c = list.AddText(0, "t", "ab", 10, Color::white(), Rect(0, 0, 100, 50), engine::TextAnchor::LowerRight);
    EXPECT_TRUE(c.position == engine::Vector2(80, 40));
    // Null brings back the built-in estimate, which also keeps this measurer from reaching other
    // tests. The widest line, "cde", gives 3 x 0.55 x 10 = 16.5, and two lines of 1.2 x 10 give
    // 24.
    engine::FontMetrics::SetMeasurer(nullptr);
    EXPECT_TRUE(engine::FontMetrics::Measure("ab\ncde", 10) == engine::Vector2(16.5f, 24));
}

TEST_F(DrawListTest, SpriteColourFlipAndSlicing) {
    engine::SpriteRenderer* flipped = nullptr;
    engine::SpriteRenderer* sliced = nullptr;
    Run([&] {
        OrthoCamera();
        auto texture = engine::Texture2D::Create(40, 40);
        flipped = Square("Flipped", Color(1, 1, 1, 0.5f), {0, 0, 0});
        // 20 x 40 texels at 10 a unit are 2 x 4 units, or 192 x 384 pixels.
        flipped->sprite = engine::Sprite::Create(texture, Rect(0, 0, 20, 40), {0, 0.5f}, 10);
        flipped->flipX = true;
        sliced = Square("Sliced", Color::white(), {0, 0, 0});
        sliced->sprite = engine::Sprite::Create(texture, Rect(0, 0, 40, 40), {0.5f, 0.5f}, 10, {10, 10, 10, 10});
        sliced->drawMode = engine::SpriteDrawMode::Sliced;
        // The sliced size replaces the sprite's own 4 x 4 units, so the quad measures 384 x 192
        // pixels.
        sliced->size = {4, 2};
        sliced->sortingOrder = 1;
    });
    const engine::DrawList& list = List();
    const auto& f = *list.FromSource("Flipped")[0];
    // Pivot at the left edge, mirrored: the quad extends left of the centre.
    ExpectRect(list.Bounds(f), {270 - 192, 480 - 192, 192, 384});
    // Half of 255 is 127.5, which rounds up.
    EXPECT_EQ(list.vertices[f.firstVertex].color.a, 128);
    // Unmirrored, this vertex would also sit at the pivot, so it is the bounds above that show the
    // flip: the rest of the quad now lies to its left.
    EXPECT_NEAR(list.vertices[f.firstVertex].position.x, 270, 0.01f);

    const auto& s = *list.FromSource("Sliced")[0];
    // The borders cut the sprite into 3 x 3 patches, each of two triangles.
    EXPECT_EQ(s.indexCount, 9u * 6u);
    ExpectRect(list.Bounds(s), {270 - 192, 480 - 96, 384, 192});
    // The top-left corner patch keeps its 10-pixel border: one unit, 96 px.
    EXPECT_NEAR(list.vertices[s.firstVertex + 2].position.x - list.vertices[s.firstVertex].position.x, 96, 0.01f);
    // The border takes 10 of the texture's 40 texels.
    EXPECT_NEAR(list.vertices[s.firstVertex + 2].uv.x, 0.25f, 1e-5f);
}

} // namespace
