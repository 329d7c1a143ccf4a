#pragma once
// The two steps every new deal gets after the shuffle: the face-down part of
// columns 5 and 6 sorted high to low, and an ace or two at the bottom of
// columns 2 to 4 moved two places up.
#include "games/solitaire/table/CardControl.h"

namespace solitaire {

class DealShaping {
public:
    // n(n + 1) / 2: the deck position of column n's bottom card.
    static int SumNumber(int n);
    static void ShufferCollum(Deck& cards, int collum);
    static void CheckCollum(Deck& cards, int collum);
    // Shuffle, then both shaping steps.
    static void Restart(Deck& cards);
};

} // namespace solitaire
