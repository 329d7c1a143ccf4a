#pragma once
// The legality tests: what may be lifted, which columns receive a lifted
// group and in which order (the first is where a tap sends it), whether a
// waste card has a place, whether a point lies over a column's drop zone,
// and the usefulness tests of the hint search. No state.
#include "engine/core/Vector2.h"
#include "games/solitaire/rules/Board.h"
#include "games/solitaire/rules/Hint.h"

#include <array>
#include <vector>

namespace solitaire {

using FlipCounts = std::array<int, SoliteGameData::NUMBER_COLLUM>;
using Positions = std::array<engine::Vector2, SoliteGameData::TOTAL_COLLUM>;

class Rule {
public:
    bool CheckInCollum(const Collums& collums, int index, int collum) const;
    void CheckAllCollum(const Collums& collums, const LastCards& last, int value, std::vector<int>& result, int collum,
                        const std::vector<int>& currentdrag) const;
    bool CheckHintDrawCard(const std::vector<int>& listcarddraw, const Collums& collums, const LastCards& last) const;
    bool CheckHintDrawCard(const std::vector<int>& listcarddraw, const Collums& collums, const LastCards& last,
                           int index) const;
    bool CheckPosition(const engine::Vector2& position, const engine::Vector2& des, bool isDes) const;

    bool CheckHintAllCollum(const Collums& collums, const LastCards& last, const FlipCounts& flips, int value,
                            int collum, int index) const;
    void ComputeHintDes(const Collums& collums, const LastCards& last, const FlipCounts& flips, int value, int collum,
                        int index, const Positions& pos, Hint& hintdes) const;
    void ComputeHintDrawCard(const std::vector<int>& listcarddraw, const Collums& collums, const Positions& pos,
                             const LastCards& last, Hint& hint) const;

private:
    bool HasPlace(int value, const Collums& collums, const LastCards& last) const;
    static bool FitsFoundation(int value, const Collums& collums, const LastCards& last, int f);
    static bool FitsTableau(int value, const Collums& collums, const LastCards& last, int d);
};

} // namespace solitaire
