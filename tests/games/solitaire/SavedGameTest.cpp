#include "games/solitaire/table/SavedGame.h"

#include "games/solitaire/rules/Compute.h"
#include "tests/games/solitaire/BoardFixture.h"

#include <gtest/gtest.h>

namespace solitaire::test {
namespace {

std::string Dealt() {
    Compute compute;
    Deck deck;
    CardControl::InitCardValue(deck);
    compute.Reset();
    compute.InitData(deck);
    return SavedGame::Write(-1, deck, compute.board, 0, 0);
}

TEST(SavedGameTest, GoldenStrings) {
    std::string dealt = Dealt();
    EXPECT_EQ(dealt.substr(0, 17), "-1*0_1_1-1_0_1-2_");
    std::string stock;
    for (int v = 28; v < 52; ++v)
        stock += std::to_string(v) + (v < 51 ? "_" : "");
    std::string tail =
        "*0-1_2-3_4_5-6_7_8_9-10_11_12_13_14-15_16_17_18_19_20-21_22_23_24_25_26_27----**0_1_2_3_4_5_6*0*0*" + stock +
        "*";
    ASSERT_GE(dealt.size(), tail.size());
    EXPECT_EQ(dealt.substr(dealt.size() - tail.size()), tail);

    // Arcade level 14; the undo records as compact JSON in member order; empty stock and waste end in "**".
    Board board;
    board.collums[0] = {12, 8};
    board.collums[2] = {51};
    board.undo = {SoluteUndo(3, 2, 5, std::vector<int>{12, 8}, true), SoluteUndo(100, 11, 11, 100, false)};
    Deck deck;
    CardControl::InitCardValue(deck);
    deck[0] = 37;
    deck[37] = 0;
    deck[1] = 12;
    deck[12] = 1;
    board.faceUp[1] = true;
    std::string text = SavedGame::Write(14, deck, board, 65, 7);
    EXPECT_EQ(text.substr(0, 20), "14*37_0_1-12_1_1-2_0");
    EXPECT_NE(
        text.find(
            "*12_8--51--------*{\"Index\":3,\"Collum\":2,\"CollumDes\":5,\"ListCard\":[12,8],\"IsFlip\":true}-"
            "{\"Index\":100,\"Collum\":11,\"CollumDes\":11,\"ListCard\":[100],\"IsFlip\":false}*0_0_0_0_0_0_0*65*7**"),
        std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 7), "*65*7**");
}

TEST(SavedGameTest, RoundTripKeepsBoardClockMovesAndFixesFaceStates) {
    RecordingHost host;
    Compute compute(&host);
    DefaultSizes();
    compute.Layout();
    Deck deck;
    CardControl::InitCardValue(deck);
    compute.Reset();
    compute.InitData(deck);
    for (int i = 0; i < 3; ++i)
        compute.Draw(SoliteGameData::eModeDraw::OneCard);
    // Column 1's top card face down again, as a save made during the deal has it.
    Board saved = compute.board;
    saved.faceUp[2] = false;
    std::string text = SavedGame::Write(-1, deck, saved, 42, 3);
    std::string reason;
    auto data = SavedGame::Read(text, reason);
    ASSERT_TRUE(data) << reason;
    EXPECT_EQ(data->level, -1);
    EXPECT_EQ(data->time, 42);
    EXPECT_EQ(data->moves, 3);
    EXPECT_EQ(data->deck, deck);
    EXPECT_EQ(data->board.collums, compute.board.collums);
    EXPECT_EQ(data->board.cardFlip, compute.board.cardFlip);
    EXPECT_EQ(data->board.stock, compute.board.stock);
    EXPECT_EQ(data->board.waste, compute.board.waste);
    EXPECT_EQ(data->board.undo, compute.board.undo);
    EXPECT_TRUE(data->board.faceUp[2]);
    EXPECT_EQ(data->board.faceUp, compute.board.faceUp);
    EXPECT_EQ(SavedGame::Write(-1, data->deck, data->board, 42, 3), SavedGame::Write(-1, deck, compute.board, 42, 3));
}

TEST(SavedGameTest, DamagedValuesAreRefusedWithAReason) {
    std::string good = Dealt();
    std::string reason;
    ASSERT_TRUE(SavedGame::Read(good, reason)) << reason;
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        std::size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return t.replace(at, from.size(), to);
    };
    auto undoField = [&](const std::string& json) { return replace("----**", "----*" + json + "*"); };
    std::string cases[] = {
        good.substr(0, good.rfind('*')),               // eight fields
        replace("-1*0_1_1-", "-1*"),                   // 51 deck entries
        replace("-1*0_1_1", "-1*x_1_1"),               // a letter
        replace("-1*0_1_1-1_0_1", "-1*0_1_1-0_0_1"),   // a duplicate deck value
        replace("-1*0_1_1", "-1*52_1_1"),              // no such card
        replace("-1*0_1_1", "-1*+0_1_1"),              // a sign
        replace("*0-1_2-", "*0-1_2_2-"),               // a card twice on the board
        replace("*0-1_2-", "*0-1-"),                   // a card missing
        replace("*0_1_2_3_4_5_6*", "*0_3_2_3_4_5_6*"), // a count above the column's length
        replace("*0_1_2_3_4_5_6*", "*0_1_2_3_4_5*"),   // six counts
        replace("----*", "---*"),                      // ten columns
        replace("*0*0*", "*0*-3*"),                    // a negative move count
        undoField("{\"Index\":1,\"Collum\":40,\"CollumDes\":2,\"ListCard\":[3],\"IsFlip\":false}"),
        undoField("{\"Index\":1,\"Collum\":4,\"CollumDes\":12,\"ListCard\":[3],\"IsFlip\":false}"),
        undoField("{\"Index\":1,\"Collum\":4,\"CollumDes\":2,\"ListCard\":[60],\"IsFlip\":false}"),
        undoField("{\"Index\":1,\"Collum\":4,\"CollumDes\":2,\"ListCard\":[100],\"IsFlip\":false}"),
        undoField("{\"Index\":1,\"Collum\":4,\"CollumDes\":2,\"ListCard\":[3]}"),
        undoField("{\"Index\":1,\"Collum\":4"),
        // Records that take back a move the board does not show: card 5 would lie twice, card 2 would go.
        undoField("{\"Index\":0,\"Collum\":0,\"CollumDes\":1,\"ListCard\":[5],\"IsFlip\":false}"),
        // A draw "onto" a foundation: the waste would get back cards that never left the stock.
        undoField("{\"Index\":2,\"Collum\":11,\"CollumDes\":10,\"ListCard\":[30],\"IsFlip\":false}"),
        // Column 1's face-down card would leave it, the count staying: one card face down in none.
        undoField("{\"Index\":1,\"Collum\":0,\"CollumDes\":1,\"ListCard\":[1,2],\"IsFlip\":false}"),
        // An index no column can hold overflows where undo places the cards.
        undoField("{\"Index\":2147483647,\"Collum\":1,\"CollumDes\":7,\"ListCard\":[2],\"IsFlip\":false}"),
        undoField("{\"Index\":52,\"Collum\":11,\"CollumDes\":11,\"ListCard\":[30],\"IsFlip\":false}"),
        // Over a megabyte: refused before it is read.
        good + std::string(SavedGame::MAX_BYTES, '0'),
    };
    for (const std::string& text : cases) {
        reason.clear();
        EXPECT_FALSE(SavedGame::Read(text, reason)) << text;
        EXPECT_FALSE(reason.empty()) << text;
    }
}

TEST(SavedGameTest, TheUndoStackKeepsItsNewestRecordsUpToTheLimit) {
    Compute compute;
    Deck deck;
    CardControl::InitCardValue(deck);
    compute.Reset();
    compute.InitData(deck);
    // Drawing through the stock and recycling again and again: every draw is a record.
    while (compute.board.undo.size() < Board::MAX_UNDO)
        compute.Draw(SoliteGameData::eModeDraw::OneCard);
    const SoluteUndo newest = compute.board.undo.back();
    const SoluteUndo second = compute.board.undo[1];
    compute.Draw(SoliteGameData::eModeDraw::OneCard);
    ASSERT_EQ(compute.board.undo.size(), Board::MAX_UNDO);
    EXPECT_EQ(compute.board.undo.front(), second);
    EXPECT_EQ(compute.board.undo[Board::MAX_UNDO - 2], newest);

    // A save with more (written before the limit) is read with its newest ones.
    Board big = compute.board;
    big.undo.insert(big.undo.begin(), compute.board.undo.begin(), compute.board.undo.begin() + 100);
    std::string reason;
    auto data = SavedGame::Read(SavedGame::Write(-1, deck, big, 0, 0), reason);
    ASSERT_TRUE(data) << reason;
    EXPECT_EQ(data->board.undo, compute.board.undo);
}

} // namespace
} // namespace solitaire::test
