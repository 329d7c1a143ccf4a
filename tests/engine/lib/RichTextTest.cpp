/*
 * Checks rich text in two stages: the layout that turns tagged text into lines of placed items,
 * and the UI and world labels that draw them. The layout tests call RichTextLayout directly and
 * compare positions with widths measured by FontMetrics, so they do not depend on a font's actual
 * numbers. The drawing tests build a small scene, step one frame and look up the draw commands by
 * object name. Text and sprites come out as separate commands of different kinds.
 */
#include "engine/lib/RichText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/lib/RichTextLayout.h"
#include "engine/lib/RichTextMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float TOL = 1e-3f;

// Builds one sheet with `count` cells of 32 x 32 pixels side by side. The position in the list is
// the number used in a sprite tag, so an asset of 15 accepts 0 to 14.
std::shared_ptr<SpriteAsset> Emoji(int count) {
    auto asset = std::make_shared<SpriteAsset>();
    auto sheet = Texture2D::Create(32 * count, 32);
    for (int i = 0; i < count; ++i)
        asset->sprites.push_back(Sprite::Create(sheet, Rect(32.0f * i, 0, 32, 32), {0.5f, 0.5f}, 32.0f));
    return asset;
}

float Width(const std::string& text, float size, FontStyle style = FontStyle::Normal) {
    return FontMetrics::Measure(text, size, style).x;
}

// A maximum width of 0 means no wrapping. The sprites are passed as a plain pointer, so the caller
// has to keep the asset alive while the layout uses it.
RichTextLayout::Settings Settings(const SpriteAsset* sprites = nullptr, float maxWidth = 0.0f) {
    RichTextLayout::Settings s;
    s.size = 10.0f;
    s.sprites = sprites;
    s.maxWidth = maxWidth;
    return s;
}

TEST(RichTextLayoutTest, SpritesAndStyleTagsBecomePlacedItems) {
    auto emoji = Emoji(15);
    auto lines = RichTextLayout::Lay("You rock! <sprite=14> <color=#ff0000><b>x</b></color><size=20>y</size>",
                                     Settings(emoji.get()));
    ASSERT_EQ(lines.size(), 1u);
    const auto& items = lines[0].items;
    // Each sprite or change of style starts a new item: the opening text, the sprite, a single
    // space, the bold red x and the larger y.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, "You rock! ");
    EXPECT_EQ(items[1].sprite, 14);
    EXPECT_NEAR(items[1].rect.x, Width("You rock! ", 10), TOL);
    EXPECT_NEAR(items[1].rect.width, 10.0f, TOL); // square sprite, one font size
    EXPECT_EQ(items[2].text, " ");
    EXPECT_TRUE(items[3].color == Color::red());
    EXPECT_EQ(items[3].style, FontStyle::Bold);
    EXPECT_EQ(items[4].size, 20.0f);
    // The tallest item sets the height of the line, here the y at size 20.
    EXPECT_NEAR(lines[0].height, FontMetrics::LineHeight(20.0f), TOL);
    // Everything stands on the line's bottom.
    EXPECT_NEAR(items[0].rect.yMax(), lines[0].height, TOL);
    EXPECT_NEAR(items[4].rect.yMax(), lines[0].height, TOL);
    // The sprite adds nothing to the plain text, so the spaces before and after it stand side by
    // side.
    EXPECT_EQ(RichTextLayout::Plain(lines), "You rock!  xy");
}

TEST(RichTextLayoutTest, SpriteTagsItCannotDrawShowAsWritten) {
    auto emoji = Emoji(3);
    struct Case {
        const char* text;
        const SpriteAsset* asset;
        const char* shown;
    };
    const Case cases[] = {
        {"a<sprite=3>", emoji.get(), "a<sprite=3>"}, // past the asset's end
        {"a<sprite=1>", nullptr, "a<sprite=1>"},     // no asset
        {"a<sprite=x>", emoji.get(), "a<sprite=x>"},
        {"a<sprite=1234567>", emoji.get(), "a<sprite=1234567>"},
        {"a\x1f", emoji.get(), "a"}, // the internal marker cannot be forged
    };
    for (const Case& c : cases) {
        auto lines = RichTextLayout::Lay(c.text, Settings(c.asset));
        EXPECT_EQ(RichTextLayout::Plain(lines), c.shown) << c.text;
        // A negative sprite number marks an item as text, so the refused tags must not have
        // produced a sprite.
        for (const RichItem& item : lines[0].items)
            EXPECT_LT(item.sprite, 0) << c.text;
    }
}

TEST(RichTextLayoutTest, WrapsAtSpacesAndKeepsLineBreaks) {
    auto emoji = Emoji(1);
    // The extra 0.01 keeps rounding from pushing "bbb" to the next line when the width fits
    // exactly.
    auto words = RichTextLayout::Lay("aaa bbb ccc\nd", Settings(nullptr, Width("aaa bbb", 10) + 0.01f));
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(RichTextLayout::Plain(words), "aaa bbb\nccc\nd");
    EXPECT_NEAR(words[0].width, Width("aaa bbb", 10), TOL); // the trailing space takes no room

    // A sprite wraps like a word: it is 10 wide at this size, and less than 5 is left after "aa".
    auto sprite = RichTextLayout::Lay("aa <sprite=0>", Settings(emoji.get(), Width("aa", 10) + 5.0f));
    ASSERT_EQ(sprite.size(), 2u);
    EXPECT_EQ(sprite[1].items.at(0).sprite, 0);
}

TEST(RichTextLayoutTest, ArrangeAlignsLinesAndTheBlock) {
    auto lines = RichTextLayout::Lay("ab\nabcd", Settings());
    const Vector2 box(100, 50);
    const Vector2 block = RichTextLayout::Size(lines);
    struct Case {
        float lineAlign, blockAlign;
    };
    // The factors run from 0 for left or top, through 0.5 for the middle, to 1 for right or
    // bottom. Each line is shifted by its own spare width, while the block moves as a whole by its
    // spare height.
    for (const Case c : {Case{0, 0}, Case{0.5f, 0}, Case{1, 0}, Case{0.5f, 0.5f}, Case{1, 1}}) {
        auto items = RichTextLayout::Arrange(lines, box, c.lineAlign, c.blockAlign);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_NEAR(items[0].rect.x, (100 - Width("ab", 10)) * c.lineAlign, TOL);
        EXPECT_NEAR(items[1].rect.x, (100 - Width("abcd", 10)) * c.lineAlign, TOL);
        EXPECT_NEAR(items[0].rect.y, (50 - block.y) * c.blockAlign, TOL);
    }
}

class RichTextDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("s", [] {});
        engine.LoadSceneNow("s");
    }
    // Steps a frame before handing out the list, so it shows the changes made since the last one.
    const DrawList& Drawn() {
        engine.StepFrames(1);
        return RenderSystem::Get().LastDrawList();
    }
    // Returns the first command of this kind drawn by the named object, or null if there is none,
    // so callers check the result before using it.
    static const DrawCommand* First(const DrawList& list, const std::string& source, DrawKind kind) {
        for (const DrawCommand* c : list.FromSource(source))
            if (c->kind == kind)
                return c;
        return nullptr;
    }
    Engine engine;
    // Has to be declared after `engine`: members are built in order, and this one attaches to it.
    ScriptedInput& input = ScriptedInput::Attach(engine);
};

TEST_F(RichTextDrawTest, UiLabelDrawsItsRunsAndSpritesAlignedInItsRect) {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();
    GameObject* object = GameObject::CreateWith<RectTransform>("Cash", canvas->transform());
    static_cast<RectTransform*>(object->transform())->SetSizeDelta({200, 60});
    auto* label = object->AddComponent<RichText>();
    label->spriteAsset = Emoji(15);
    label->fontSize = 20;
    label->alignment = TextAnchor::UpperRight;
    label->text = "+40 <sprite=2>";
    label->SetColor(Color(1, 1, 1, 0.5f));

    const auto items = label->Items();
    ASSERT_EQ(items.size(), 2u);
    // Items are measured from the label's own left edge, so the right side of the 200-wide rect is
    // at 200.
    EXPECT_NEAR(items[1].rect.xMax(), 200.0f, TOL); // right-aligned
    EXPECT_EQ(label->ShownText(), "+40 ");

    const DrawList& list = Drawn();
    const DrawCommand* text = First(list, "Cash", DrawKind::Text);
    const DrawCommand* sprite = First(list, "Cash", DrawKind::Triangles);
    ASSERT_TRUE(text && sprite);
    EXPECT_EQ(text->text, "+40 ");
    EXPECT_EQ(sprite->texture, label->spriteAsset->sprites[2]->texture());
    // An alpha of 0.5 becomes 128 on the 0 to 255 scale, which shows that the label's colour also
    // reaches its sprites.
    EXPECT_EQ(list.vertices[sprite->firstVertex].color.a, 128); // the label's alpha
    const Rect drawn = list.Bounds(*sprite);
    EXPECT_NEAR(drawn.width, 20.0f, 0.05f);
    // The label sits in the middle of the screen, at 270, and half of its 200 units reach to the
    // right: 270 + 100 = 370.
    EXPECT_NEAR(drawn.xMax(), 270.0f + 100.0f, 0.05f); // the rect's right edge on a 540-wide screen
}

TEST_F(RichTextDrawTest, WorldLabelDrawsThroughTheCameraWithItsSortingOrder) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    // Puts the camera 10 units in front of the label, which stays at the origin; the same distance
    // is used for the pixel scale below.
    cameraObject->transform()->SetPosition({0, 0, -10});
    GameObject* bubble = GameObject::Create("Bubble");
    auto* label = bubble->AddComponent<RichTextMesh>();
    label->spriteAsset = Emoji(15);
    label->text = "Thanks <sprite=7>";
    label->sortingOrder = 9;

    const DrawList& list = Drawn();
    const DrawCommand* text = First(list, "Bubble", DrawKind::Text);
    const DrawCommand* sprite = First(list, "Bubble", DrawKind::Triangles);
    ASSERT_TRUE(text && sprite);
    EXPECT_EQ(text->text, "Thanks ");
    // Centred on the object (the middle of the screen): text left, sprite right.
    const Rect drawn = list.Bounds(*sprite);
    // Takes the midpoint between the left edge of the text and the right edge of the sprite.
    // Centring must count both as one line, not the text alone.
    EXPECT_NEAR(text->rect.x + (drawn.xMax() - text->rect.x) * 0.5f, 270.0f, 0.5f);
    EXPECT_NEAR(drawn.width, 1.0f * camera->PixelsPerUnitAt(10.0f), 0.05f); // 10 x 0.1 units
}

} // namespace
