#pragma once
// What the move engine asks of the table and the play screen around it. The
// engine has decided and changed the board before each call; the host only
// shows it (animations, texts, popups). Every call does nothing by default,
// so a test host overrides only what it records.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "games/solitaire/table/SoluteUndo.h"

#include <vector>

namespace solitaire {

struct Hint;

class ComputeHost {
public:
    virtual ~ComputeHost() = default;
    virtual void StartTimeCount() {}
    virtual void AddMoveCount(int delta) {}
    virtual void HideHint() {}
    // The lifted group follows the pointer.
    virtual void DragCard(const engine::Vector2& position, const std::vector<int>& group) {}
    // A legal move: `group` goes onto column `collum` from index `index`;
    // `cardflip` is the uncovered card to turn (or -1), `value` the waste
    // card played (or -1).
    virtual void MoveCardResultToCollum(const engine::Vector3& position, int collum, int index, int cardflip, int value,
                                        const std::vector<int>& group) {}
    // No move: the group lies back where it came from.
    virtual void ReturnCards(const engine::Vector3& position, int index, int collum, const std::vector<int>& group) {}
    // An undo was applied to the board; `cardflip` was turned face down when
    // `isFlip`.
    virtual void Undo(const SoluteUndo& undo, int cardflip, bool isFlip) {}
    virtual void ShowWin() {}
    virtual void ShowAutoWin() {}
};

} // namespace solitaire
