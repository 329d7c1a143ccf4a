/*
 * Checks the solitaire's move rules on small hand-built boards: which runs may be lifted, which
 * columns may receive a card, whether the waste card fits anywhere, and how near a drop must land.
 * The Rule object is asked directly, with no scene or input, and is handed the columns together
 * with their last cards. Here columns 0 to 6 are the tableau and 7 to 10 the foundations, while
 * suits 0 and 1 are black and 2 and 3 red.
 */
#include "games/solitaire/rules/Rule.h"

#include "tests/games/solitaire/BoardFixture.h"

#include <gtest/gtest.h>

namespace solitaire::test {
namespace {

TEST(RuleTest, LiftNeedsAnAlternatingRunDownByOne) {
    Rule rule;
    Collums collums;
    // Black 9, red 8, black 7; a red 7 on top; a 6 instead of the 7.
    collums[0] = {C(9, 0), C(8, 2), C(7, 1)};
    collums[1] = {C(9, 0), C(8, 2), C(7, 3)};
    collums[2] = {C(9, 0), C(8, 2), C(6, 1)};
    collums[3] = {C(5, 2)};
    // The index is the lowest card lifted, so everything above it must continue the run; a top
    // card alone lifts even where the run below it is broken. Column 12 is none of those filled
    // above and is still expected to lift.
    struct Case {
        int collum, index;
        bool lifts;
    } cases[] = {{0, 0, true},  {0, 1, true}, {1, 0, false}, {1, 1, false}, {1, 2, true},
                 {2, 0, false}, {2, 2, true}, {3, 0, true},  {12, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(rule.CheckInCollum(collums, c.index, c.collum), c.lifts) << c.collum << "/" << c.index;
}

TEST(RuleTest, ReceivingColumnsComeFoundationsFirstInOrder) {
    Rule rule;
    BoardBuilder b;
    b.collums[7] = {C(1, 2)};
    b.collums[9] = {C(1, 3)};
    b.collums[4] = {C(2, 2)};
    b.collums[6] = {C(1, 0)};
    Board board = b.Build();
    std::vector<int> result;
    // A black ace: empty foundations 8 and 10, then the red two on column 4.
    rule.CheckAllCollum(board.collums, board.lastCardCollums, C(1, 0), result, 6, {C(1, 0)});
    EXPECT_EQ(result, (std::vector<int>{8, 10, 4}));

    // A king: every empty tableau column, in order; a queen gets none of them.
    BoardBuilder k;
    // Columns 2 and 5 are the empty ones. The queen standing on column 6 is red like the king on
    // column 4, so that king cannot take her either and her list stays empty.
    k.collums[0] = {C(5, 0)};
    k.collums[1] = {C(5, 1)};
    k.collums[3] = {C(5, 2)};
    k.collums[4] = {C(13, 2)};
    k.collums[6] = {C(12, 2)};
    Board kb = k.Build();
    result.clear();
    rule.CheckAllCollum(kb.collums, kb.lastCardCollums, C(13, 2), result, 4, {C(13, 2)});
    EXPECT_EQ(result, (std::vector<int>{2, 5}));
    result.clear();
    rule.CheckAllCollum(kb.collums, kb.lastCardCollums, C(12, 2), result, 6, {C(12, 2)});
    EXPECT_TRUE(result.empty());

    // A queen with a jack on it is not offered its suit's foundation; alone it is.
    BoardBuilder q;
    q.collums[7] = {C(1, 1), C(2, 1), C(3, 1), C(4, 1),  C(5, 1), C(6, 1),
                    C(7, 1), C(8, 1), C(9, 1), C(10, 1), C(11, 1)};
    q.collums[2] = {C(12, 1), C(11, 2)};
    q.collums[5] = {C(12, 0)};
    Board qb = q.Build();
    result.clear();
    // Foundation 7 runs from ace to jack, so the queen is its next card. The last argument is the
    // whole lifted run, and a foundation takes one card at a time.
    rule.CheckAllCollum(qb.collums, qb.lastCardCollums, C(12, 1), result, 2, {C(12, 1), C(11, 2)});
    EXPECT_TRUE(std::find(result.begin(), result.end(), 7) == result.end());
    result.clear();
    rule.CheckAllCollum(qb.collums, qb.lastCardCollums, C(12, 1), result, 2, {C(12, 1)});
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result[0], 7);
}

TEST(RuleTest, WasteCardPlaceMatchesTheReceivingRules) {
    Rule rule;
    BoardBuilder b;
    b.collums[7] = {C(1, 0)};
    b.collums[0] = {C(6, 2)};
    Board board = b.Build();
    struct Case {
        int card;
        bool fits;
    } cases[] = {{C(1, 2), true}, {C(2, 0), true},  {C(2, 1), false},
                 {C(5, 1), true}, {C(5, 3), false}, {C(13, 0), true}};
    // The red three lies under the card in question and fits nowhere, so each answer comes from
    // the last card of the list.
    for (const Case& c : cases)
        EXPECT_EQ(rule.CheckHintDrawCard({C(3, 3), c.card}, board.collums, board.lastCardCollums), c.fits) << c.card;
    EXPECT_FALSE(rule.CheckHintDrawCard({}, board.collums, board.lastCardCollums));
    // The extra index picks the black two instead of the last card.
    EXPECT_TRUE(rule.CheckHintDrawCard({C(2, 0), C(3, 3)}, board.collums, board.lastCardCollums, 0));
}

TEST(RuleTest, DropZoneBoundsAreInclusiveSidewaysAndStrictUpAndDown) {
    DefaultSizes();
    SoliteGameData::CARD_PADDING_WIDTH = 0.1f;
    Rule rule;
    engine::Vector2 des(1.0f, 2.0f);
    float side = SoliteGameData::CARD_WIDTH * 0.5f + SoliteGameData::CARD_PADDING_WIDTH;
    float h = SoliteGameData::CARD_HEIGHT;
    EXPECT_TRUE(rule.CheckPosition({des.x + side * 0.999f, des.y}, des, false));
    EXPECT_FALSE(rule.CheckPosition({des.x + side * 1.01f, des.y}, des, false));
    // With true only the lower edge limits the drop, with false only the upper one; a full card
    // height away is already outside.
    EXPECT_FALSE(rule.CheckPosition({des.x, des.y - h}, des, true));
    EXPECT_TRUE(rule.CheckPosition({des.x, des.y - h * 0.99f}, des, true));
    EXPECT_TRUE(rule.CheckPosition({des.x, des.y + 50}, des, true));
    EXPECT_FALSE(rule.CheckPosition({des.x, des.y + h}, des, false));
    EXPECT_TRUE(rule.CheckPosition({des.x, des.y - 50}, des, false));
}

} // namespace
} // namespace solitaire::test
