#pragma once
// The deck set-up: the identity order, and a uniform shuffle drawn only from
// the engine's generator (so --seed fixes the deals).
#include "games/solitaire/shell/SoliteGameData.h"

#include <array>

namespace solitaire {

using Deck = std::array<int, SoliteGameData::NUMBER_CARD>;

class CardControl {
public:
    CardControl(Deck& cards, SoliteGameData::eCardControl control);
    static void InitCardValue(Deck& cards);
    static void ShufferCards(Deck& cards);
};

} // namespace solitaire
