/*
 * Checks dealing and layout apart from the table. The deal tests start from an ascending Deck,
 * which the shuffle and the shaping steps edit in place and InitData splits into columns and
 * stock. Because the starting order is known, the expected slots can be written out by hand. The
 * layout tests work through SoliteGameData's static sizes instead; these outlive a test, so each
 * sets the sizes it needs before reading results.
 */
#include "games/solitaire/rules/Compute.h"
#include "games/solitaire/table/DealShaping.h"

#include "engine/core/Random.h"
#include "tests/games/solitaire/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace solitaire::test {
namespace {

TEST(DealTest, ShapingSortsTheDeepColumnsAndLiftsLowBottomCards) {
    // SumNumber(c) is 0 + 1 + ... + c, which is also the deck slot of column c's bottom card,
    // since the columns before it use up that many cards.
    EXPECT_EQ(DealShaping::SumNumber(0), 0);
    EXPECT_EQ(DealShaping::SumNumber(6), 21);
    EXPECT_EQ(DealShaping::SumNumber(7), 28);
    Deck deck;
    // Ascending deck; columns 2, 3, 4 start with 3, 6, 10 (all above 7), so only the sort acts.
    CardControl::InitCardValue(deck);
    Deck shaped = deck;
    DealShaping::ShufferCollum(shaped, 5);
    DealShaping::ShufferCollum(shaped, 6);
    // Column 5 owns slots 15 to 20. Its five face-down cards come out in descending order, while
    // the last, the face-up 20, keeps its place.
    EXPECT_EQ(std::vector<int>(shaped.begin() + 15, shaped.begin() + 21), (std::vector<int>{19, 18, 17, 16, 15, 20}));
    EXPECT_EQ(std::vector<int>(shaped.begin() + 21, shaped.begin() + 28),
              (std::vector<int>{26, 25, 24, 23, 22, 21, 27}));
    // An ace or two at the bottom of columns 2, 3 and 4 goes two places up.
    struct Case {
        int collum, low;
    } cases[] = {{2, 0}, {3, 7}, {4, 4}};
    // Values 0 to 7 are the aces and twos. For column 3, s is 6: card 7 is put in slot 6, and the
    // call must exchange it with card 8 from slot 8.
    for (const Case& c : cases) {
        Deck d;
        CardControl::InitCardValue(d);
        int s = DealShaping::SumNumber(c.collum);
        std::swap(d[s], d[c.low]);
        int moved = d[s + 2];
        DealShaping::CheckCollum(d, c.collum);
        EXPECT_EQ(d[s + 2], c.low) << c.collum;
        EXPECT_EQ(d[s], moved) << c.collum;
    }
    Deck high;
    CardControl::InitCardValue(high);
    // Card 8 is the lowest three, one above the last value that gets lifted, so with it at the
    // bottom of column 2 the deck must stay as it is.
    std::swap(high[3], high[8]);
    Deck before = high;
    DealShaping::CheckCollum(high, 2);
    EXPECT_EQ(high, before);
}

TEST(DealTest, ShuffleIsUniformOverManySeeds) {
    // Where card 0 and card 51 end up: every position about equally often.
    const int runs = 26000;
    std::array<int, 52> where0{}, where51{};
    for (int seed = 1; seed <= runs; ++seed) {
        // Seeding with the loop counter makes every run repeatable, so the limits below cannot
        // fail by chance from one run to the next.
        engine::Random::InitState(seed);
        Deck deck;
        CardControl::InitCardValue(deck);
        CardControl::ShufferCards(deck);
        ++where0[std::find(deck.begin(), deck.end(), 0) - deck.begin()];
        ++where51[std::find(deck.begin(), deck.end(), 51) - deck.begin()];
    }
    double expected = runs / 52.0;
    double chi0 = 0, chi51 = 0;
    for (int i = 0; i < 52; ++i) {
        // Each position expects 26000 / 52 = 500 hits; a count of 520 adds 400 / 500 = 0.8 to the
        // sum.
        chi0 += std::pow(where0[i] - expected, 2) / expected;
        chi51 += std::pow(where51[i] - expected, 2) / expected;
    }
    // 51 degrees of freedom: 99.9th percentile about 95.
    EXPECT_LT(chi0, 95.0);
    EXPECT_LT(chi51, 95.0);
    // A card must also be able to stay where it began; a shuffle that always moved it would leave
    // zero here.
    EXPECT_GT(where0[0], 0);
    EXPECT_GT(where51[51], 0);
}

TEST(DealTest, DealFillsColumnsOneToSevenWithTheRestInTheStock) {
    Compute compute;
    Deck deck;
    CardControl::InitCardValue(deck);
    compute.Reset();
    compute.InitData(deck);
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(compute.GetLenghtCollum(c), c + 1);
        EXPECT_EQ(compute.GetCardFlip(c), c);
        EXPECT_TRUE(compute.board.faceUp[compute.board.collums[c].back()]);
    }
    for (int f = 7; f < 11; ++f)
        EXPECT_EQ(compute.GetLenghtCollum(f), 0);
    // Columns 0 to 2 take slots 0 to 5, so column 3 gets the next four, bottom card first.
    EXPECT_EQ(compute.board.collums[3], (std::vector<int>{6, 7, 8, 9}));
    ASSERT_EQ(compute.board.stock.size(), 24u);
    EXPECT_EQ(compute.board.stock.front(), 28);
    // Drawing takes from the back of the stock, so the deck's last card is the first one drawn.
    EXPECT_EQ(compute.board.stock.back(), 51);
}

TEST(DealTest, LayoutOfTheColumns) {
    // 1080 px wide, card width 1.2: gap 0.3, column 0 at -4.5, column 6 and the stock at 4.5, waste at 3.0.
    SoliteGameData::ResetStatics();
    SoliteGameData::SCREEN_WIDTH = 1080;
    SoliteGameData::SCREEN_HEIGHT = 1920;
    SoliteGameData::CARD_WIDTH = 1.2f;
    SoliteGameData::CARD_PADDING_HEIGHT = 1.5f;
    Compute compute;
    compute.Layout();
    // Seven cards take 8.4 of the 10.8 units, and the 2.4 left are shared by eight gaps, one at
    // each screen edge included.
    EXPECT_NEAR(SoliteGameData::CARD_PADDING_WIDTH, 0.3f, 1e-5);
    EXPECT_NEAR(compute.GetPositionCollum(0).x, -4.5f, 1e-5);
    EXPECT_NEAR(compute.GetPositionCollum(6).x, 4.5f, 1e-5);
    EXPECT_NEAR(compute.GetPositionOrigin().x, 4.5f, 1e-5);
    EXPECT_NEAR(compute.GetPositionDraw().x, 3.0f, 1e-5);
    EXPECT_NEAR(compute.GetPositionCollum(0).y, 9.6f - 3.3f, 1e-5);
    EXPECT_NEAR(compute.GetPositionCollum(9).y, 9.6f - 1.5f, 1e-5);
    EXPECT_NEAR(compute.GetPositionCollum(9).x, compute.GetPositionCollum(2).x, 1e-5);

    // The default window in pixels from the top left.
    DefaultSizes();
    // Layout derives the gap from the sizes, so it has to run again once they change.
    compute.Layout();
    float expected[] = {42, 118, 194, 270, 346, 422, 498};
    for (int c = 0; c < 7; ++c)
        EXPECT_NEAR(compute.GetPositionCollum(c).x * 100 + 270, expected[c], 0.6f) << c;
    EXPECT_NEAR(480 - compute.GetPositionCollum(0).y * 100, 209, 0.6f);
    EXPECT_NEAR(480 - compute.GetPositionOrigin().y * 100, 95, 0.6f);
    EXPECT_NEAR(compute.GetPositionDraw().x * 100 + 270, 422, 0.6f);
    EXPECT_NEAR(SoliteGameData::CARD_RATIO * 100, 31.7f, 0.05f);
    EXPECT_NEAR(SoliteGameData::CARD_RATIO_HEIGHT * 100, 15.9f, 0.05f);
    EXPECT_NEAR(SoliteGameData::CARD_SCALE, 0.755f, 1e-5);
}

TEST(DealTest, CardScaleFollowsTheScreenWidth) {
    SoliteGameData::SetSizes(1080, 1920, 1, 1, 1.0f);
    EXPECT_NEAR(SoliteGameData::CARD_SCALE, 1.43f, 1e-5);
    EXPECT_NEAR(SoliteGameData::CARD_WIDTH, 1.43f, 1e-5);
    SoliteGameData::SetSizes(800, 1280, 1, 1, 0.5f);
    // The three expected scales fit width / 800 + template scale - 0.92: here 1 + 0.5 - 0.92 =
    // 0.58. The template scale is thus added, not multiplied in.
    EXPECT_NEAR(SoliteGameData::CARD_SCALE, 0.58f, 1e-5);
}

} // namespace
} // namespace solitaire::test
