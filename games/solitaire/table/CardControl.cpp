#include "games/solitaire/table/CardControl.h"

#include "engine/core/Random.h"

#include <utility>

namespace solitaire {

CardControl::CardControl(Deck& cards, SoliteGameData::eCardControl control) {
    if (control == SoliteGameData::eCardControl::Init)
        InitCardValue(cards);
    else
        ShufferCards(cards);
}

void CardControl::InitCardValue(Deck& cards) {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i)
        cards[i] = i;
}

void CardControl::ShufferCards(Deck& cards) {
    // Fisher-Yates with j in [i, n - 1], so every order is equally likely.
    int n = static_cast<int>(cards.size());
    for (int i = 0; i < n - 1; ++i) {
        int j = engine::Random::Range(i, n);
        std::swap(cards[i], cards[j]);
    }
}

} // namespace solitaire
