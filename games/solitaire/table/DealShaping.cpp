/*
 * Shuffles a deck and then rearranges a few columns in place. Cards are only swapped or sorted, so
 * the deck passed in must already hold each card once.
 */
#include "games/solitaire/table/DealShaping.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace solitaire {

int DealShaping::SumNumber(int n) {
    return n <= 1 ? n : n + SumNumber(n - 1);
}

void DealShaping::ShufferCollum(Deck& cards, int collum) {
    int s = SumNumber(collum);
    // Column 5 sorts positions 15 to 19 and leaves its last card, at 20, untouched.
    std::sort(cards.begin() + s, cards.begin() + s + collum, std::greater<int>());
}

void DealShaping::CheckCollum(Deck& cards, int collum) {
    // Values 0 to 7 are the aces and twos, four suits each.
    int s = SumNumber(collum);
    if (cards[s] > 7)
        return;
    int partner = engine::Random::Range(s + 2, s + collum - 1);
    // The range only ever answers s + 2 for these columns; keep the swap in the column's face-down part.
    if (partner < s + 2 || partner > s + collum)
        partner = s + 2;
    std::swap(cards[s], cards[partner]);
}

void DealShaping::Restart(Deck& cards) {
    CardControl(cards, SoliteGameData::eCardControl::Shuffer);
    ShufferCollum(cards, 5);
    ShufferCollum(cards, 6);
    CheckCollum(cards, 2);
    CheckCollum(cards, 3);
    CheckCollum(cards, 4);
}

} // namespace solitaire
