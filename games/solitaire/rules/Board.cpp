/*
 * Answers questions about the columns and refreshes the cached last cards, which must be rerun
 * after a column changes.
 */
#include "games/solitaire/rules/Board.h"

#include <algorithm>

namespace solitaire {

int Board::CollumOf(int value) const {
    for (int c = 0; c < SoliteGameData::TOTAL_COLLUM; ++c)
        if (std::find(collums[c].begin(), collums[c].end(), value) != collums[c].end())
            return c;
    // Skips 11, which undo records use for stock draws, so `> TOTAL_COLLUM` means stock or waste.
    return SoliteGameData::TOTAL_COLLUM + 1;
}

bool Board::Won() const {
    std::size_t sum = 0;
    for (int f = SoliteGameData::NUMBER_COLLUM; f < SoliteGameData::TOTAL_COLLUM; ++f)
        sum += collums[f].size();
    return sum == SoliteGameData::NUMBER_CARD;
}

void Board::UpdateAllCollum() {
    for (int c = 0; c < SoliteGameData::TOTAL_COLLUM; ++c)
        UpdateCollum(c);
}

// An emptied column keeps its old last card, so readers must test for emptiness first.
void Board::UpdateCollum(int collum) {
    if (!collums[collum].empty())
        lastCardCollums[collum] = collums[collum].back();
}

void Board::DropOldestUndoBeyondLimit() {
    if (undo.size() > MAX_UNDO)
        undo.erase(undo.begin(), undo.begin() + static_cast<std::ptrdiff_t>(undo.size() - MAX_UNDO));
}

} // namespace solitaire
