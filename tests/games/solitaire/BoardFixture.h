#pragma once
// Small boards for the move engine's tests: cards by rank (1 ace to 13 king)
// and suit (0 and 1 black, 2 and 3 red), columns given bottom first, and a
// host that records what the engine asks of the table.
#include "games/solitaire/rules/Compute.h"
#include "games/solitaire/rules/ComputeHost.h"
#include "games/solitaire/shell/SoliteGameData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace solitaire::test {

inline int C(int rank, int suit) {
    return (rank - 1) * 4 + suit;
}

// The default window's sizes: 540x960, a 0.9 x 1.26 unit picture, template scale 1.
inline void DefaultSizes() {
    SoliteGameData::ResetStatics();
    SoliteGameData::SetSizes(540, 960, 0.9f, 1.26f, 1.0f);
}

struct RecordingHost : ComputeHost {
    int clockStarts = 0;
    int moves = 0;
    int wins = 0;
    int autoWins = 0;
    int returns = 0;
    struct Move {
        int collum, index, cardflip, value;
        std::vector<int> group;
    };
    std::vector<Move> moved;
    std::vector<int> undoFlips;
    void StartTimeCount() override { ++clockStarts; }
    void AddMoveCount(int delta) override { moves += delta; }
    void MoveCardResultToCollum(const engine::Vector3&, int collum, int index, int cardflip, int value,
                                const std::vector<int>& group) override {
        moved.push_back({collum, index, cardflip, value, group});
    }
    void ReturnCards(const engine::Vector3&, int, int, const std::vector<int>&) override { ++returns; }
    void Undo(const SoluteUndo&, int cardflip, bool) override { undoFlips.push_back(cardflip); }
    void ShowWin() override { ++wins; }
    void ShowAutoWin() override { ++autoWins; }
};

// A board from explicit columns (11, bottom first), face-down counts, stock
// and waste; every other card is put in the stock's bottom so all 52 exist.
struct BoardBuilder {
    Collums collums;
    std::array<int, 7> flips{};
    std::vector<int> stock, waste;
    bool fillStock = true;

    Board Build() const {
        Board board;
        board.collums = collums;
        board.cardFlip = flips;
        board.waste = waste;
        std::vector<int> used;
        for (const auto& c : collums)
            used.insert(used.end(), c.begin(), c.end());
        used.insert(used.end(), stock.begin(), stock.end());
        used.insert(used.end(), waste.begin(), waste.end());
        if (fillStock)
            for (int v = 0; v < 52; ++v)
                if (std::find(used.begin(), used.end(), v) == used.end())
                    board.stock.push_back(v);
        board.stock.insert(board.stock.end(), stock.begin(), stock.end());
        for (int c = 0; c < 11; ++c)
            for (std::size_t k = 0; k < collums[c].size(); ++k) {
                board.faceUp[collums[c][k]] = c >= 7 || static_cast<int>(k) >= flips[c];
                board.cardIndex[collums[c][k]] = static_cast<int>(k);
            }
        for (std::size_t k = 0; k < board.stock.size(); ++k)
            board.cardIndex[board.stock[k]] = static_cast<int>(k);
        for (std::size_t k = 0; k < waste.size(); ++k) {
            board.faceUp[waste[k]] = true;
            board.cardIndex[waste[k]] = static_cast<int>(k);
        }
        board.UpdateAllCollum();
        return board;
    }
};

// A press, an optional drag step and a release at the card's own point.
inline void Tap(Compute& compute, int collum, int index, int value, bool withDrag = false) {
    engine::Vector2 p = collum > 10 ? compute.GetPositionDraw() : compute.GetPositionCollum(collum);
    compute.HandleOnTouch(collum, index, value, engine::Vector3(p.x, p.y, -1));
    if (withDrag)
        compute.HandleOnDrag(p, collum, index);
    compute.HandleEndDrag(collum, index, value, p);
}

inline void DragTo(Compute& compute, int collum, int index, int value, engine::Vector2 to) {
    engine::Vector2 p = collum > 10 ? compute.GetPositionDraw() : compute.GetPositionCollum(collum);
    compute.HandleOnTouch(collum, index, value, engine::Vector3(p.x, p.y, -1));
    compute.HandleOnDrag(to, collum, index);
    compute.HandleEndDrag(collum, index, value, to);
}

} // namespace solitaire::test
