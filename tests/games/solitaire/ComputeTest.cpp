#include "games/solitaire/rules/Compute.h"

#include "tests/games/solitaire/BoardFixture.h"

#include <gtest/gtest.h>

namespace solitaire::test {
namespace {

struct ComputeTest : ::testing::Test {
    RecordingHost host;
    Compute compute{&host};
    ComputeTest() {
        DefaultSizes();
        compute.Layout();
    }
    void Load(const BoardBuilder& b) { compute.LoadBoard(b.Build()); }
    const std::vector<int>& Col(int c) { return compute.board.collums[c]; }
};

TEST_F(ComputeTest, TapSendsACardToItsFirstLegalPlaceWithOrWithoutADragEvent) {
    // A black ace on top of column 4, foundation 7 empty, column 0 ends with a red two.
    for (bool withDrag : {false, true}) {
        BoardBuilder b;
        b.collums[0] = {C(2, 2)};
        b.collums[4] = {C(9, 3), C(1, 0)};
        b.flips[4] = 1;
        Load(b);
        Tap(compute, 4, 1, C(1, 0), withDrag);
        EXPECT_EQ(Col(7), (std::vector<int>{C(1, 0)})) << withDrag;
        EXPECT_EQ(Col(0).size(), 1u);
        // The uncovered nine turns face up and the record says so.
        EXPECT_EQ(compute.GetCardFlip(4), 0);
        EXPECT_TRUE(compute.board.faceUp[C(9, 3)]);
        ASSERT_FALSE(host.moved.empty());
        EXPECT_EQ(host.moved.back().cardflip, C(9, 3));
        EXPECT_TRUE(compute.board.undo.back().IsFlip);
    }
    EXPECT_EQ(host.clockStarts, 2);
    EXPECT_EQ(host.moves, 2);
}

TEST_F(ComputeTest, DropsLegalAndIllegalAndAKingLedRunToAnEmptyColumn) {
    BoardBuilder b;
    b.collums[1] = {C(4, 0), C(13, 2), C(12, 1), C(11, 3)};
    b.flips[1] = 1;
    b.collums[2] = {C(7, 2)};
    b.collums[5] = {C(6, 1)};
    Load(b);
    // The black six dragged onto the red seven.
    DragTo(compute, 5, 0, C(6, 1), compute.GetPositionCollum(2));
    EXPECT_EQ(Col(2), (std::vector<int>{C(7, 2), C(6, 1)}));
    EXPECT_TRUE(Col(5).empty());
    // The king-led run dragged far to the right over nothing legal comes back.
    DragTo(compute, 1, 1, C(13, 2), compute.GetPositionCollum(2));
    EXPECT_EQ(Col(1).size(), 4u);
    EXPECT_EQ(host.returns, 1);
    // Dropped over the empty column 5 it goes there, uncovering the four.
    DragTo(compute, 1, 1, C(13, 2), compute.GetPositionCollum(5));
    EXPECT_EQ(Col(5), (std::vector<int>{C(13, 2), C(12, 1), C(11, 3)}));
    EXPECT_EQ(Col(1), (std::vector<int>{C(4, 0)}));
    EXPECT_TRUE(compute.board.faceUp[C(4, 0)]);
    EXPECT_EQ(host.moves, 2);
    EXPECT_EQ(compute.board.undo.size(), 2u);
    EXPECT_EQ(host.clockStarts, 1);
    // The four with nowhere to go: a tap returns it and counts nothing.
    Tap(compute, 1, 0, C(4, 0));
    EXPECT_EQ(host.returns, 2);
    EXPECT_EQ(host.moves, 2);
}

TEST_F(ComputeTest, PressesThatDoNotMatchTheBoardOrComeWhileLockedAreIgnored) {
    BoardBuilder b;
    b.collums[2] = {C(7, 2)};
    b.collums[5] = {C(9, 2), C(6, 1)};
    b.flips[5] = 1;
    Load(b);
    Tap(compute, 5, 0, C(9, 2)); // face down
    Tap(compute, 5, 1, C(7, 2)); // wrong value
    Tap(compute, 9, 0, C(6, 1)); // wrong column
    EXPECT_EQ(host.clockStarts, 0);
    EXPECT_TRUE(host.moved.empty());
    // A second press during a drag lifts nothing and its release does nothing.
    engine::Vector2 p = compute.GetPositionCollum(5);
    compute.HandleOnTouch(5, 1, C(6, 1), {p.x, p.y, 0});
    compute.HandleOnDrag(compute.GetPositionCollum(2), 5, 1);
    compute.HandleOnTouch(2, 0, C(7, 2), {0, 0, 0});
    compute.HandleEndDrag(2, 0, C(7, 2), {0, 0});
    EXPECT_TRUE(host.moved.empty());
    compute.HandleEndDrag(5, 1, C(6, 1), compute.GetPositionCollum(2));
    EXPECT_EQ(host.moved.size(), 1u);
    compute.SetLocked(true);
    Tap(compute, 2, 1, C(6, 1));
    EXPECT_EQ(host.moved.size(), 1u);
}

TEST_F(ComputeTest, StockDrawsOneOrThreeAndRecycles) {
    BoardBuilder b;
    b.fillStock = true;
    Load(b);
    std::vector<int> first = compute.board.stock;
    ASSERT_EQ(first.size(), 52u);
    compute.board.stock.assign(first.end() - 24, first.end());
    std::vector<int> stock = compute.board.stock;
    for (int i = 0; i < 24; ++i) {
        auto drawn = compute.Draw(SoliteGameData::eModeDraw::OneCard);
        ASSERT_EQ(drawn.cards.size(), 1u);
        EXPECT_EQ(drawn.cards[0], stock[23 - i]);
    }
    EXPECT_TRUE(compute.board.stock.empty());
    EXPECT_TRUE(compute.Draw(SoliteGameData::eModeDraw::OneCard).recycle);
    EXPECT_EQ(compute.board.stock, stock);
    EXPECT_EQ(compute.board.undo.size(), 25u);
    EXPECT_EQ(compute.board.undo.back(), SoluteUndo(100, 11, 11, 100, false));
    // Three at a time from five: 3, then 1, then 1.
    compute.board.stock.assign(stock.begin(), stock.begin() + 5);
    compute.board.waste.clear();
    auto three = compute.Draw(SoliteGameData::eModeDraw::ThreeCard);
    EXPECT_EQ(three.cards, (std::vector<int>{stock[4], stock[3], stock[2]}));
    EXPECT_EQ(compute.board.undo.back().Index, 4);
    EXPECT_EQ(compute.Draw(SoliteGameData::eModeDraw::ThreeCard).cards.size(), 1u);
    EXPECT_EQ(compute.Draw(SoliteGameData::eModeDraw::ThreeCard).cards.size(), 1u);
    EXPECT_TRUE(compute.board.stock.empty());
}

TEST_F(ComputeTest, UndoByRecordKind) {
    BoardBuilder b;
    b.collums[2] = {C(10, 0), C(5, 2)};
    b.flips[2] = 1;
    b.collums[4] = {C(6, 1)};
    b.collums[7] = {C(1, 3), C(2, 3)};
    b.collums[3] = {C(3, 0)};
    Load(b);
    Board start = compute.board;
    // Red five from column 2 (uncovering) onto column 4, then undo.
    Tap(compute, 2, 1, C(5, 2));
    EXPECT_EQ(Col(4).size(), 2u);
    compute.Undo();
    EXPECT_EQ(Col(2), start.collums[2]);
    EXPECT_EQ(Col(4), start.collums[4]);
    EXPECT_EQ(compute.GetCardFlip(2), 1);
    EXPECT_FALSE(compute.board.faceUp[C(10, 0)]);
    EXPECT_EQ(host.undoFlips.back(), C(10, 0));
    EXPECT_EQ(host.moves, 2);
    // A foundation top back to the tableau, then undone: back on the foundation.
    Tap(compute, 7, 1, C(2, 3));
    EXPECT_EQ(Col(3).size(), 2u);
    compute.Undo();
    EXPECT_EQ(Col(7), start.collums[7]);
    // Draws: one card, three cards, the recycle, and a waste card played.
    std::vector<int> stock = compute.board.stock;
    compute.Draw(SoliteGameData::eModeDraw::OneCard);
    compute.Undo();
    EXPECT_EQ(compute.board.stock, stock);
    EXPECT_FALSE(compute.board.faceUp[stock.back()]);
    compute.Draw(SoliteGameData::eModeDraw::ThreeCard);
    compute.Undo();
    EXPECT_EQ(compute.board.stock, stock);
    EXPECT_TRUE(compute.board.waste.empty());
    std::vector<int> waste = stock;
    compute.board.stock.clear();
    compute.board.waste = waste;
    compute.Draw(SoliteGameData::eModeDraw::OneCard); // recycle
    compute.Undo();
    EXPECT_EQ(compute.board.waste, waste);
    EXPECT_TRUE(compute.board.stock.empty());
    int undos = static_cast<int>(compute.board.undo.size());
    EXPECT_EQ(undos, 0);
    // An empty stack: nothing, not even a move.
    int moves = host.moves;
    compute.Undo();
    EXPECT_EQ(host.moves, moves);
}

TEST_F(ComputeTest, WasteCardPlayedAndUndoneReturnsToTheWaste) {
    BoardBuilder b;
    b.collums[0] = {C(8, 2)};
    b.waste = {C(3, 3), C(7, 0)};
    Load(b);
    Tap(compute, 12, 1, C(7, 0));
    EXPECT_EQ(Col(0).size(), 2u);
    EXPECT_EQ(compute.board.waste, (std::vector<int>{C(3, 3)}));
    EXPECT_EQ(host.moved.back().value, C(7, 0));
    compute.Undo();
    EXPECT_EQ(compute.board.waste, (std::vector<int>{C(3, 3), C(7, 0)}));
    EXPECT_EQ(Col(0).size(), 1u);
}

TEST_F(ComputeTest, WinAutoWinAndLoseChecks) {
    // 51 cards on the foundations and the last on column 0.
    BoardBuilder b;
    b.fillStock = false;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            if (!(s == 3 && r == 13))
                b.collums[7 + s].push_back(C(r, s));
    b.collums[0] = {C(13, 3)};
    Load(b);
    Tap(compute, 0, 0, C(13, 3));
    EXPECT_EQ(host.wins, 1);
    EXPECT_TRUE(compute.IsLocked());

    // The last face-down card turned brings the offer.
    BoardBuilder a;
    a.collums[3] = {C(9, 1), C(5, 2)};
    a.flips[3] = 1;
    a.collums[1] = {C(6, 0)};
    Load(a);
    Tap(compute, 3, 1, C(5, 2));
    EXPECT_EQ(host.autoWins, 1);

    // Lose: a stock card left is never lost; draw three tests positions 2, 5 and the last two.
    BoardBuilder l;
    l.fillStock = false;
    l.stock = {C(2, 2)};
    l.collums[0] = {C(9, 2)};
    Load(l);
    EXPECT_FALSE(compute.CheckLose());
    struct Case {
        SoliteGameData::eModeDraw mode;
        int wasteSize, playable;
        bool lost;
    } cases[] = {
        {SoliteGameData::eModeDraw::ThreeCard, 7, 0, true},  {SoliteGameData::eModeDraw::ThreeCard, 7, 1, true},
        {SoliteGameData::eModeDraw::ThreeCard, 7, 2, false}, {SoliteGameData::eModeDraw::ThreeCard, 7, 5, false},
        {SoliteGameData::eModeDraw::ThreeCard, 7, 6, false}, {SoliteGameData::eModeDraw::ThreeCard, 7, 4, true},
        {SoliteGameData::eModeDraw::ThreeCard, 6, 4, true},  {SoliteGameData::eModeDraw::ThreeCard, 6, 5, false},
        {SoliteGameData::eModeDraw::OneCard, 7, 3, false},   {SoliteGameData::eModeDraw::OneCard, 0, -1, true}};
    for (const Case& c : cases) {
        SoliteGameData::MODEDRAW = c.mode;
        BoardBuilder w;
        w.fillStock = false;
        w.collums[0] = {C(9, 2)};
        // Unplayable fillers (red fives on a red nine board), one black eight where asked.
        int red[] = {C(5, 2), C(5, 3), C(4, 2), C(4, 3), C(3, 2), C(3, 3), C(6, 2)};
        for (int i = 0; i < c.wasteSize; ++i)
            w.waste.push_back(i == c.playable ? C(8, 0) : red[i]);
        Load(w);
        EXPECT_EQ(compute.CheckLose(), c.lost) << c.wasteSize << "/" << c.playable;
    }
    SoliteGameData::MODEDRAW = SoliteGameData::eModeDraw::OneCard;
}

TEST_F(ComputeTest, HintOrderAndUsefulness) {
    BoardBuilder b;
    b.collums[3] = {C(2, 3), C(4, 3), C(9, 0), C(8, 2), C(7, 1)};
    b.flips[3] = 2;
    b.collums[5] = {C(10, 2)};
    b.collums[0] = {C(13, 0)}; // a king at the bottom: never suggested
    b.collums[6] = {C(3, 2), C(1, 1)};
    b.flips[6] = 1;
    b.collums[7] = {C(1, 0)};
    b.waste = {C(11, 3), C(8, 3)};
    b.collums[4] = {C(9, 1)};
    Load(b);
    std::vector<Hint> hints = compute.HandleCheckHint();
    ASSERT_EQ(hints.size(), 4u);
    EXPECT_EQ(hints[0].Collum, 3);
    EXPECT_EQ(hints[0].Index, 2);
    EXPECT_EQ(hints[0].ListCard, (std::vector<int>{C(9, 0), C(8, 2), C(7, 1)}));
    EXPECT_EQ(hints[0].ListDes, (std::vector<int>{5}));
    // The nine alone on column 4 empties it.
    EXPECT_EQ(hints[1].Collum, 4);
    EXPECT_EQ(hints[1].ListDes, (std::vector<int>{5}));
    // The black ace on top of column 6: every empty foundation, in order.
    EXPECT_EQ(hints[2].Collum, 6);
    EXPECT_EQ(hints[2].ListDes, (std::vector<int>{8, 9, 10}));
    // The waste's red eight onto the black nine, last.
    EXPECT_EQ(hints[3].ListCard, (std::vector<int>{C(8, 3)}));
    EXPECT_EQ(hints[3].ListDes, (std::vector<int>{4}));

    // A face-up card below the nine: no hint for the nine.
    BoardBuilder f;
    f.collums[3] = {C(2, 3), C(10, 3), C(9, 0)};
    f.flips[3] = 1;
    f.collums[5] = {C(10, 2)};
    Load(f);
    EXPECT_TRUE(compute.HandleCheckHint().empty());
}

TEST_F(ComputeTest, PlayOutSuitsGiveEmptyFoundationsTheSuitsNotYetPlaced) {
    BoardBuilder b;
    b.collums[8] = {C(1, 2)};
    b.collums[10] = {C(1, 0)};
    Load(b);
    EXPECT_EQ(compute.GetListAttributeDesCollum(), (std::vector<int>{1, 2, 3, 0}));
    BoardBuilder all;
    Load(all);
    EXPECT_EQ(compute.GetListAttributeDesCollum(), (std::vector<int>{0, 1, 2, 3}));
}

} // namespace
} // namespace solitaire::test
