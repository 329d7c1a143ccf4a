/*
 * Decides which cards may be lifted, where they may go and which moves are worth hinting, without
 * changing the board. FitsFoundation and FitsTableau hold the basic matching used by both the move
 * and the hint methods; aces and kings on empty columns are handled by their callers.
 * CheckAllCollum lists legal moves, while the hint methods leave out tableau moves that gain
 * nothing. The last-card array must be current for each non-empty column.
 */
#include "games/solitaire/rules/Rule.h"

#include <cmath>

namespace solitaire {

namespace {
constexpr int FIRST_DES = SoliteGameData::NUMBER_COLLUM;
constexpr int END_DES = SoliteGameData::TOTAL_COLLUM;
constexpr int KING = 12;
} // namespace

// An empty foundation fails here, so an ace never fits by this test. Card 9 (rank 2, suit 1) needs
// card 5 (rank 1, suit 1) on top.
bool Rule::FitsFoundation(int value, const Collums& collums, const LastCards& last, int f) {
    return !collums[f].empty() && Board::Suit(last[f]) == Board::Suit(value) &&
           Board::Rank(last[f]) + 1 == Board::Rank(value);
}

// Card 21 (rank 5, colour 0) fits on card 26 (rank 6, colour 1). A king would need rank 13 and so
// never fits.
bool Rule::FitsTableau(int value, const Collums& collums, const LastCards& last, int d) {
    return !collums[d].empty() && Board::Alternate(last[d], value) && Board::Rank(last[d]) == Board::Rank(value) + 1;
}

// True when the cards from `index` to the end descend by one rank in alternating colours. The
// waste has no entry in `collums`, so it must be answered before the lookup. Foundation neighbours
// share a suit, so only a foundation's top card can be lifted.
bool Rule::CheckInCollum(const Collums& collums, int index, int collum) const {
    if (collum > SoliteGameData::TOTAL_COLLUM)
        return true;
    const std::vector<int>& cards = collums[collum];
    int count = static_cast<int>(cards.size());
    if (count < 2 || index >= count - 1)
        return true;
    for (int i = index; i < count - 1; ++i)
        if (!Board::Alternate(cards[i], cards[i + 1]) || Board::Rank(cards[i]) != Board::Rank(cards[i + 1]) + 1)
            return false;
    return true;
}

// Appends to `result` without clearing it, foundations first. Only a single card may go onto a
// started foundation; an ace needs no size test because no run continues below it.
void Rule::CheckAllCollum(const Collums& collums, const LastCards& last, int value, std::vector<int>& result,
                          int collum, const std::vector<int>& currentdrag) const {
    for (int f = FIRST_DES; f < END_DES; ++f) {
        if (f == collum)
            continue;
        if (Board::Rank(value) == 0 ? collums[f].empty()
                                    : currentdrag.size() == 1 && FitsFoundation(value, collums, last, f))
            result.push_back(f);
    }
    for (int d = 0; d < SoliteGameData::NUMBER_COLLUM; ++d) {
        if (d == collum)
            continue;
        // A king may go to any other empty column here, even from the bottom of its own; the hints
        // leave that move out.
        if ((Board::Rank(value) == KING && collums[d].empty()) || FitsTableau(value, collums, last, d))
            result.push_back(d);
    }
}

bool Rule::HasPlace(int value, const Collums& collums, const LastCards& last) const {
    for (int f = FIRST_DES; f < END_DES; ++f)
        if (Board::Rank(value) == 0 ? collums[f].empty() : FitsFoundation(value, collums, last, f))
            return true;
    for (int d = 0; d < SoliteGameData::NUMBER_COLLUM; ++d)
        if ((Board::Rank(value) == KING && collums[d].empty()) || FitsTableau(value, collums, last, d))
            return true;
    return false;
}

bool Rule::CheckHintDrawCard(const std::vector<int>& listcarddraw, const Collums& collums,
                             const LastCards& last) const {
    return !listcarddraw.empty() && HasPlace(listcarddraw.back(), collums, last);
}

// Reaches cards below the waste's top, which CheckLose needs to try those a later pass would bring
// up.
bool Rule::CheckHintDrawCard(const std::vector<int>& listcarddraw, const Collums& collums, const LastCards& last,
                             int index) const {
    if (listcarddraw.empty() || index < 0 || index >= static_cast<int>(listcarddraw.size()))
        return false;
    return HasPlace(listcarddraw[index], collums, last);
}

// Sideways the reach is half a card plus one gap. A foundation accepts points down to one card
// height below it, a tableau column anything lower than one card height above it, so a long column
// needs no lower limit.
bool Rule::CheckPosition(const engine::Vector2& position, const engine::Vector2& des, bool isDes) const {
    if (std::fabs(position.x - des.x) > SoliteGameData::CARD_WIDTH * 0.5f + SoliteGameData::CARD_PADDING_WIDTH)
        return false;
    if (isDes)
        return position.y + SoliteGameData::CARD_HEIGHT > des.y;
    return position.y < des.y + SoliteGameData::CARD_HEIGHT;
}

// Agrees with ComputeHintDes, which is called only after this returns true; change both together
// or a hint may have no destination.
bool Rule::CheckHintAllCollum(const Collums& collums, const LastCards& last, const FlipCounts& flips, int value,
                              int collum, int index) const {
    const std::vector<int>& source = collums[collum];
    bool isTop = index == static_cast<int>(source.size()) - 1;
    if (Board::Rank(value) == 0) {
        for (int f = FIRST_DES; f < END_DES; ++f)
            if (collums[f].empty())
                return true;
    } else if (isTop) {
        for (int f = FIRST_DES; f < END_DES; ++f)
            if (FitsFoundation(value, collums, last, f))
                return true;
    }
    for (int d = 0; d < SoliteGameData::NUMBER_COLLUM; ++d) {
        if (Board::Rank(value) == KING && collums[d].empty()) {
            // Moving a king from index 0 to another empty column would only swap which column is
            // empty.
            if (index != 0)
                return true;
            continue;
        }
        if (FitsTableau(value, collums, last, d)) {
            if (index == 0)
                return true;
            // A partial run is worth moving only if a face-down card lies directly beneath it. The
            // answer does not depend on d, so the first fitting column settles it.
            return index - 1 < flips[collum];
        }
    }
    return false;
}

void Rule::ComputeHintDes(const Collums& collums, const LastCards& last, const FlipCounts& flips, int value, int collum,
                          int index, const Positions& pos, Hint& hintdes) const {
    hintdes.Index = index;
    hintdes.Collum = collum;
    // Each point takes minus the source's card count as its z.
    float depth = -static_cast<float>(collums[collum].size());
    auto add = [&](int d, float lower) {
        hintdes.ListDes.push_back(d);
        hintdes.ListPos.emplace_back(pos[d].x, pos[d].y - lower, depth);
    };
    bool isTop = index == static_cast<int>(collums[collum].size()) - 1;
    if (Board::Rank(value) == 0) {
        for (int f = FIRST_DES; f < END_DES; ++f)
            if (collums[f].empty())
                add(f, 0);
    } else if (isTop) {
        for (int f = FIRST_DES; f < END_DES; ++f)
            if (FitsFoundation(value, collums, last, f))
                add(f, 0);
    }
    bool uncovers = index == 0 || index - 1 < flips[collum];
    for (int d = 0; d < SoliteGameData::NUMBER_COLLUM; ++d) {
        if (Board::Rank(value) == KING && index != 0 && collums[d].empty())
            add(d, 0);
        else if (FitsTableau(value, collums, last, d) && uncovers)
            add(d, SoliteGameData::CARD_RATIO * static_cast<float>(collums[d].size()));
    }
}

// The waste must not be empty. Depth here comes from the destination's card count, unlike in
// ComputeHintDes, and any place that fits is listed, since playing a waste card needs no
// uncovering test.
void Rule::ComputeHintDrawCard(const std::vector<int>& listcarddraw, const Collums& collums, const Positions& pos,
                               const LastCards& last, Hint& hint) const {
    int value = listcarddraw.back();
    hint.ListCard = {value};
    auto add = [&](int d, float lower, float depth) {
        hint.ListDes.push_back(d);
        hint.ListPos.emplace_back(pos[d].x, pos[d].y - lower, depth);
    };
    for (int f = FIRST_DES; f < END_DES; ++f) {
        if (Board::Rank(value) == 0 && collums[f].empty())
            add(f, 0, 0);
        else if (Board::Rank(value) != 0 && FitsFoundation(value, collums, last, f))
            add(f, 0, -static_cast<float>(collums[f].size()));
    }
    for (int d = 0; d < SoliteGameData::NUMBER_COLLUM; ++d) {
        float count = static_cast<float>(collums[d].size());
        if (Board::Rank(value) == KING && collums[d].empty())
            add(d, 0, 0);
        else if (FitsTableau(value, collums, last, d))
            add(d, SoliteGameData::CARD_RATIO * count, -count);
    }
}

} // namespace solitaire
