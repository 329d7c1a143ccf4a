// Every picture and clip the solitaire draws in code, and the layout on the
// three usual portrait screens.
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Texture2D.h"
#include "games/solitaire/rules/Compute.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/table/Card.h"
#include "games/solitaire/table/CardArt.h"

#include "tests/games/solitaire/BoardFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace solitaire::test {
namespace {

// The darkest pixel's colour class: 0 black ink, 1 red ink.
int InkColour(const engine::Texture2D& tex) {
    int red = 0, black = 0;
    for (const auto& p : tex.GetPixels32()) {
        // The two thresholds cannot overlap, and pixels between them, such as blended edges, count
        // for neither ink.
        if (p.r > 150 && p.g < 80 && p.b < 80)
            ++red;
        if (p.r < 60 && p.g < 60 && p.b < 60)
            ++black;
    }
    // Exactly one ink must be present, so a face with both fails and so does one with neither.
    EXPECT_TRUE((red == 0) != (black == 0)) << tex.name << " red " << red << " black " << black;
    return red > 0 ? 1 : 0;
}

TEST(ContentTest, FacesBacksMarksAndClips) {
    const CardArt& art = CardArt::Get();
    std::set<std::vector<std::uint32_t>> distinct;
    for (int v = 0; v < 52; ++v) {
        const auto& sprite = art.faces[v];
        ASSERT_TRUE(sprite && sprite->texture()) << v;
        // At 100 pixels per unit, 90 x 126 pixels give the 0.9 x 1.26 unit picture that the layout
        // tests pass to SetSizes.
        EXPECT_EQ(sprite->texture()->width(), 90);
        EXPECT_EQ(sprite->texture()->height(), 126);
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0f);
        EXPECT_FLOAT_EQ(sprite->pivotNormalized().x, 0.5f);
        EXPECT_FLOAT_EQ(sprite->pivotNormalized().y, 0.5f);
        // Card values are (rank - 1) * 4 + suit, so v % 4 is the suit and halving it gives the
        // colour: v = 6 is a two of suit 2, and 2 / 2 = 1, red.
        EXPECT_EQ(InkColour(*sprite->texture()), (v % 4) / 2) << v;
        std::vector<std::uint32_t> pixels;
        for (const auto& p : sprite->texture()->GetPixels32())
            pixels.push_back(p.r << 24 | p.g << 16 | p.b << 8 | p.a);
        // The set keeps one copy of equal pictures, so 52 entries at the end mean that no two
        // faces match pixel for pixel.
        distinct.insert(pixels);
    }
    EXPECT_EQ(distinct.size(), 52u);
    std::set<std::uint64_t> backs;
    for (const auto& back : art.backs) {
        ASSERT_TRUE(back && back->texture());
        EXPECT_EQ(back->texture()->width(), 90);
        // Backs are told apart by texture id, not by pixels: this proves four separate textures,
        // not four different drawings.
        backs.insert(back->texture()->Id());
    }
    EXPECT_EQ(backs.size(), 4u);
    for (const auto& mark : {art.slot, art.border, art.emptyStock}) {
        ASSERT_TRUE(mark && mark->texture());
        EXPECT_EQ(mark->texture()->height(), 126);
    }
    const auto& clips = AudioController::MakeClips();
    for (const auto& clip : clips) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.0f);
    }
}

TEST(ContentTest, ColumnsFitTheUsualScreensAboveTheButtons) {
    // Buttons start 160 reference pixels above the bottom of a 960-high canvas
    // (the canvas scales by the mean of width and height ratios).
    struct Screen {
        float w, h;
    } screens[] = {{540, 960}, {720, 1280}, {1080, 1920}};
    for (const Screen& s : screens) {
        SoliteGameData::ResetStatics();
        SoliteGameData::SetSizes(s.w, s.h, 0.9f, 1.26f, 1.0f);
        Compute compute;
        compute.Layout();
        EXPECT_GT(SoliteGameData::CARD_PADDING_WIDTH, 0.0f) << s.w;
        // A full column: 6 face down and 13 face up; its last card's bottom edge, in pixels from the top.
        float lastY =
            compute.GetPositionCollum(6).y - (6 * SoliteGameData::CARD_RATIO_HEIGHT + 12 * SoliteGameData::CARD_RATIO);
        // World y grows upwards from the screen's centre at 100 pixels per unit, while this counts
        // pixels down from the top edge. The 19 cards have only 18 steps between them, 6 small and
        // 12 large.
        float bottom = s.h / 2 - (lastY - SoliteGameData::CARD_HEIGHT / 2) * 100;
        // Averaging the logarithms gives the geometric mean of the two ratios. At 1080x1920 both
        // are 2, so the scale is 2 and the buttons start at 1920 - 320 = 1600.
        float scale = std::pow(2.0f, 0.5f * std::log2(s.w / 540) + 0.5f * std::log2(s.h / 960));
        float buttonsTop = s.h - 160 * scale;
        EXPECT_LT(bottom, buttonsTop) << s.w;
        // Neighbouring columns do not touch.
        EXPECT_GT(compute.GetPositionCollum(1).x - compute.GetPositionCollum(0).x, SoliteGameData::CARD_WIDTH);
    }
}

TEST(ContentTest, CardTemplateHasUnitScaleAndAColliderThePictureSize) {
    engine::Engine engine;
    Card* card = nullptr;
    // The callback only fills card when LoadSceneNow runs it, so the pointer is captured by
    // reference and checked after the load.
    engine.RegisterScene("CardOnly", [&card] { card = Card::Make(nullptr); });
    engine.LoadSceneNow("CardOnly");
    ASSERT_TRUE(card);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.0f);
    ASSERT_TRUE(card->m_Box);
    EXPECT_NEAR(card->m_Box->size().x, 0.9f, 1e-5);
    EXPECT_NEAR(card->m_Box->size().y, 1.26f, 1e-5);
    EXPECT_FALSE(card->isFlip());
    EXPECT_EQ(card->Collum(), 12);
}

} // namespace
} // namespace solitaire::test
