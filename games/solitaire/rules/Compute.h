#pragma once
// The move engine: the board, the layout of the columns on the screen, and
// what presses, drags, releases, draws, undos, the end checks and the hint
// search do to the board. Plain (no engine objects); the table shows the
// results through ComputeHost.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "games/solitaire/rules/Board.h"
#include "games/solitaire/rules/Hint.h"
#include "games/solitaire/rules/Rule.h"

#include <array>
#include <vector>

namespace solitaire {

class ComputeHost;

class Compute {
public:
    struct DrawResult {
        bool recycle = false;
        std::vector<int> cards; // drawn, first drawn first
    };

    explicit Compute(ComputeHost* host = nullptr) : host(host) {}
    void SetHost(ComputeHost* value) { host = value; }

    // Column, stock and waste points for a screen of the current sizes.
    void Layout();
    const Positions& GetPositionAllCollum() const { return PosCollums; }
    engine::Vector2 GetPositionCollum(int collum) const;
    engine::Vector2 GetPositionOrigin() const { return PositionOrigin; }
    engine::Vector2 GetPositionDraw() const { return PositionDraw; }
    int GetCardFlip(int collum) const { return board.cardFlip[collum]; }
    int GetLenghtCollum(int collum) const { return static_cast<int>(board.collums[collum].size()); }

    void Reset();
    // Deals `cards` (the shuffled deck): positions 0 to 27 to the tableau,
    // 28 to 51 to the stock.
    void InitData(const std::array<int, SoliteGameData::NUMBER_CARD>& cards);
    // Replaces the board (a validated restore).
    void LoadBoard(const Board& restored);

    // Card input; a press that does not match the board is ignored.
    void HandleOnTouch(int collum, int index, int value, const engine::Vector3& position);
    void HandleOnDrag(const engine::Vector2& position, int collum, int index);
    void HandleEndDrag(int collum, int index, int value, const engine::Vector2& position);
    bool IsDragging() const { return isDrag; }
    const std::vector<int>& Result() const { return dragGroup; }

    // The stock tap, on the board only.
    DrawResult Draw(SoliteGameData::eModeDraw mode);
    void Undo();
    bool HasUndo() const { return !board.undo.empty(); }

    void CheckWin();
    bool ChecAutokWin() const;
    bool CheckLose() const;
    std::vector<int> GetListCardAutoWin() const;
    std::vector<int> GetListAttributeDesCollum() const;
    void ClearNumberCollums();

    std::vector<Hint> HandleCheckHint();

    // From a win or an accepted auto-win until the next deal no press counts.
    void SetLocked(bool value) { locked = value; }
    bool IsLocked() const { return locked; }

    Board board;

private:
    bool MatchesBoard(int collum, int index, int value) const;
    int IsFlipCard();
    bool Contains(const std::vector<int>& list, int value) const;

    ComputeHost* host = nullptr;
    Rule m_Rule;
    Positions PosCollums{};
    engine::Vector2 PositionOrigin;
    engine::Vector2 PositionDraw;
    std::vector<int> m_Result;
    std::vector<int> CurrentCardDarg;
    std::vector<int> dragGroup;
    float Dept = 0.0f;
    int CurrentCollum = 0;
    bool isDrag = false;
    bool pressing = false;
    int pressCollum = 0;
    int pressIndex = 0;
    int pressValue = -1;
    std::vector<Hint> m_Hint;
    engine::Vector2 CardOriginPosition;
    bool isFirstTouch = true;
    bool locked = false;
};

} // namespace solitaire
