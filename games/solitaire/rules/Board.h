#pragma once
// The plain state of a solitaire game: the eleven columns (tableau 0 to 6,
// foundations 7 to 10, bottom first), each column's last card, the
// face-down counts, the stock (bottom first) and the waste (first drawn
// first), every card's face state and index, and the undo stack. The move
// engine works on it and the card objects mirror it.
#include "games/solitaire/shell/SoliteGameData.h"
#include "games/solitaire/table/SoluteUndo.h"

#include <array>
#include <vector>

namespace solitaire {

using Collums = std::array<std::vector<int>, SoliteGameData::TOTAL_COLLUM>;
using LastCards = std::array<int, SoliteGameData::TOTAL_COLLUM>;

struct Board {
    // Card value helpers: rank 0 is the ace, 12 the king; suits 0 and 1 share
    // one colour, 2 and 3 the other.
    static int Rank(int value) { return value / 4; }
    static int Suit(int value) { return value % 4; }
    static int Colour(int value) { return Suit(value) / 2; }
    static bool Alternate(int a, int b) { return Colour(a) != Colour(b); }
    static bool IsFoundation(int collum) {
        return collum >= SoliteGameData::NUMBER_COLLUM && collum < SoliteGameData::TOTAL_COLLUM;
    }

    Collums collums;
    LastCards lastCardCollums{};
    std::array<int, SoliteGameData::NUMBER_COLLUM> cardFlip{};
    std::vector<int> stock;
    std::vector<int> waste;
    std::array<bool, SoliteGameData::NUMBER_CARD> faceUp{};
    std::array<int, SoliteGameData::NUMBER_CARD> cardIndex{};
    std::vector<SoluteUndo> undo;
    // More undo records than any game needs only grow the saved game, which
    // is rewritten at every move: past this the oldest go.
    static constexpr std::size_t MAX_UNDO = 5000;
    void DropOldestUndoBeyondLimit();

    // The column number a card carries: 0 to 10, or 12 in the stock or waste.
    int CollumOf(int value) const;
    // Every card on the foundations: the game is won.
    bool Won() const;
    void UpdateAllCollum();
    void UpdateCollum(int collum);
};

} // namespace solitaire
