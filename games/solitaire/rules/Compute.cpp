/*
 * Turns a press, a drag and a release into a move on the board, and also deals, draws, undoes and
 * searches for hints. HandleOnTouch records the press and collects the legal destinations,
 * HandleOnDrag tracks the column under the pointer, and HandleEndDrag commits the move with an
 * undo record or sends the group back. The three share the press fields, m_Result and dragGroup,
 * so they work only in that order. The host may be null; the board changes the same way without
 * it. Layout must run before drags and hints, which read PosCollums.
 */
#include "games/solitaire/rules/Compute.h"

#include "games/solitaire/rules/ComputeHost.h"

#include <algorithm>
#include <cmath>

namespace solitaire {

using engine::Vector2;
using engine::Vector3;

namespace {
using Data = SoliteGameData;
constexpr int WASTE = Data::TOTAL_COLLUM + 1;
} // namespace

// Works in world units of 100 pixels with the origin at the screen centre, so -w / 200 is the left
// edge. Seven cards and eight equal gaps fill the width, which is what CARD_PADDING_WIDTH is
// solved from; it must be set first because each position below uses it.
void Compute::Layout() {
    float w = Data::SCREEN_WIDTH;
    float h = Data::SCREEN_HEIGHT;
    Data::CARD_PADDING_WIDTH = (w / 100.0f - 7.0f * Data::CARD_WIDTH) / 8.0f;
    for (int i = 0; i < Data::NUMBER_COLLUM; ++i) {
        PosCollums[i].x = -w / 200.0f + Data::CARD_PADDING_WIDTH * static_cast<float>(i + 1) +
                          Data::CARD_WIDTH * static_cast<float>(i) + Data::CARD_WIDTH * 0.5f;
        PosCollums[i].y = h / 200.0f - 2.2f * Data::CARD_PADDING_HEIGHT;
    }
    // The foundations stand above tableau columns 0 to 3 and share their x, so only y tells them
    // apart during a drag.
    for (int j = 0; j < Data::DESTINATION; ++j)
        PosCollums[Data::NUMBER_COLLUM + j] = Vector2(PosCollums[j].x, h / 200.0f - Data::CARD_PADDING_HEIGHT);
    // One gap and half a card in from the right edge puts the stock in line with column 6, and the
    // waste, one step left, in line with column 5.
    PositionOrigin = Vector2(w / 200.0f - Data::CARD_PADDING_WIDTH - Data::CARD_WIDTH * 0.5f,
                             h / 200.0f - Data::CARD_PADDING_HEIGHT);
    PositionDraw = Vector2(PositionOrigin.x - Data::CARD_PADDING_WIDTH - Data::CARD_WIDTH, PositionOrigin.y);
}

Vector2 Compute::GetPositionCollum(int collum) const {
    if (collum >= 0 && collum < Data::TOTAL_COLLUM)
        return PosCollums[collum];
    return PositionOrigin;
}

// Leaves the stock, waste and face-down counts alone, since InitData and LoadBoard overwrite them.
// Clearing `pressing` and `locked` lets the next press through.
void Compute::Reset() {
    for (auto& collum : board.collums)
        collum.clear();
    m_Result.clear();
    CurrentCardDarg.clear();
    dragGroup.clear();
    m_Hint.clear();
    board.undo.clear();
    isFirstTouch = true;
    isDrag = false;
    pressing = false;
    CurrentCollum = 0;
    locked = false;
}

// Appends to the columns, so they must be empty on entry; Reset empties them.
void Compute::InitData(const std::array<int, Data::NUMBER_CARD>& cards) {
    for (int c = 0; c < Data::NUMBER_COLLUM; ++c) {
        board.cardFlip[c] = c;
        // Columns before c hold 1 + 2 + ... + c cards. Column 3 therefore starts at card 6 and
        // takes 6 to 9, with 9 face up and three face down.
        int s = c * (c + 1) / 2;
        for (int k = 0; k <= c; ++k) {
            int v = cards[s + k];
            board.collums[c].push_back(v);
            board.cardIndex[v] = k;
            board.faceUp[v] = k == c;
        }
    }
    board.stock.clear();
    board.waste.clear();
    for (int k = Data::TOTALCARD_INCOLLUM; k < Data::NUMBER_CARD; ++k) {
        int v = cards[k];
        board.stock.push_back(v);
        board.cardIndex[v] = k - Data::TOTALCARD_INCOLLUM;
        board.faceUp[v] = false;
    }
    board.UpdateAllCollum();
}

// Reset comes first to drop any press, hint and lock of the old game; its cleared undo stack is
// then replaced by the restored one. Last cards are recomputed from the columns rather than taken
// as given.
void Compute::LoadBoard(const Board& restored) {
    Reset();
    board = restored;
    board.UpdateAllCollum();
}

bool Compute::Contains(const std::vector<int>& list, int value) const {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Checks that the card object and the board agree before a press counts. The value range is tested
// first because it indexes faceUp. From the waste only the top card passes, column 11 is refused,
// and in the tableau the index must lie past the face-down cards.
bool Compute::MatchesBoard(int collum, int index, int value) const {
    if (value < 0 || value >= Data::NUMBER_CARD || !board.faceUp[value])
        return false;
    if (collum > Data::TOTAL_COLLUM)
        return !board.waste.empty() && board.waste.back() == value;
    if (collum < 0 || collum >= Data::TOTAL_COLLUM)
        return false;
    const std::vector<int>& cards = board.collums[collum];
    if (index < 0 || index >= static_cast<int>(cards.size()) || cards[index] != value)
        return false;
    return collum >= Data::NUMBER_COLLUM || index >= board.cardFlip[collum];
}

void Compute::HandleOnTouch(int collum, int index, int value, const Vector3& position) {
    if (locked || !MatchesBoard(collum, index, value))
        return;
    if (isFirstTouch) {
        if (host)
            host->StartTimeCount();
        isFirstTouch = false;
    }
    // A second press is ignored while one is held, so it cannot overwrite the fields that the
    // first release compares against.
    if (isDrag || pressing)
        return;
    // The depth is kept only for a waste card, which goes back to PositionDraw at this z if no
    // move follows.
    if (collum > Data::TOTAL_COLLUM)
        Dept = position.z;
    if (host)
        host->HideHint();
    CardOriginPosition = Vector2(position.x, position.y);
    m_Hint.clear();
    pressing = true;
    pressCollum = collum;
    pressIndex = index;
    pressValue = value;
    CurrentCollum = collum;
    CurrentCardDarg.clear();
    dragGroup.clear();
    m_Result.clear();
    // The press stays active even when the cards from `index` up are not a movable run. Its group
    // and m_Result are then empty, so the release ends in ReturnCards.
    if (!m_Rule.CheckInCollum(board.collums, index, collum))
        return;
    if (collum < Data::TOTAL_COLLUM) {
        const std::vector<int>& cards = board.collums[collum];
        CurrentCardDarg.assign(cards.begin() + index, cards.end());
    } else {
        CurrentCardDarg.push_back(value);
    }
    dragGroup = CurrentCardDarg;
    // m_Result must be empty here, because the rules append to it. Foundations are appended before
    // tableau columns, and a tap relies on that order.
    m_Rule.CheckAllCollum(board.collums, board.lastCardCollums, value, m_Result, collum, CurrentCardDarg);
}

void Compute::HandleOnDrag(const Vector2& position, int collum, int index) {
    if (!pressing || collum != pressCollum || index != pressIndex)
        return;
    isDrag = true;
    if (host)
        host->DragCard(position, dragGroup);
    // The source column stands for "nothing found". It is not in m_Result, so releasing there
    // makes a move only as a tap.
    int found = collum;
    // Foundations are tried first because the accepted areas of a foundation and the column below
    // it overlap. Among neighbours whose areas overlap, the lowest column number wins.
    for (int f = Data::NUMBER_COLLUM; f < Data::TOTAL_COLLUM && found == collum; ++f)
        if (f != collum && m_Rule.CheckPosition(position, PosCollums[f], true))
            found = f;
    for (int d = 0; d < Data::NUMBER_COLLUM && found == collum; ++d)
        if (d != collum && m_Rule.CheckPosition(position, PosCollums[d], false))
            found = d;
    CurrentCollum = found;
}

void Compute::HandleEndDrag(int collum, int index, int value, const Vector2& position) {
    if (!pressing || collum != pressCollum || index != pressIndex || value != pressValue)
        return;
    // Only horizontal travel counts, up to half a card width, so a straight vertical drag can
    // still be a tap. A tap plays the first legal destination, but a legal column under the
    // pointer takes precedence.
    bool isTap = std::fabs(position.x - CardOriginPosition.x) <= Data::CARD_WIDTH * 0.5f && !m_Result.empty();
    int destination = -1;
    if (Contains(m_Result, CurrentCollum))
        destination = CurrentCollum;
    else if (isTap)
        destination = m_Result[0];
    // Copied because dragGroup is cleared before the host receives the group.
    std::vector<int> group = dragGroup;
    if (destination >= 0) {
        SoluteUndo record(index, collum, destination, CurrentCardDarg, false);
        // Must be decided before the cards leave and IsFlipCard lowers the count. With three
        // face-down cards and a run lifted from index 3, 2 < 3 holds and the record notes a flip.
        if (index >= 1 && collum < Data::TOTAL_COLLUM)
            record.IsFlip = collum < Data::NUMBER_COLLUM && index - 1 < board.cardFlip[collum];
        board.undo.push_back(record);
        board.DropOldestUndoBeyondLimit();
        int newIndex;
        std::vector<int>& target = board.collums[destination];
        if (collum < Data::TOTAL_COLLUM) {
            newIndex = static_cast<int>(target.size());
            std::vector<int>& source = board.collums[collum];
            // Source and destination are different vectors, since the rules skip the source
            // column; inserting a vector's own range into itself would be undefined.
            target.insert(target.end(), source.begin() + index, source.end());
            source.erase(source.begin() + index, source.end());
        } else {
            target.push_back(value);
            newIndex = static_cast<int>(target.size()) - 1;
            board.waste.pop_back();
        }
        // The first moved card lands at the target's old size: two cards put on a column of four
        // get indices 4 and 5.
        for (std::size_t k = 0; k < group.size(); ++k)
            board.cardIndex[group[k]] = newIndex + static_cast<int>(k);
        board.UpdateAllCollum();
        // The press state is cleared before any host call, so a host that calls back finds no
        // press in progress.
        m_Result.clear();
        CurrentCardDarg.clear();
        dragGroup.clear();
        pressing = false;
        isDrag = false;
        CurrentCollum = 0;
        int cardflip = IsFlipCard();
        Vector2 point = PosCollums[destination];
        if (host) {
            host->MoveCardResultToCollum(Vector3(point.x, point.y, 0), destination, newIndex, cardflip,
                                         collum > Data::TOTAL_COLLUM ? value : -1, group);
            host->AddMoveCount(1);
        }
        CheckWin();
        return;
    }
    Vector3 back = collum > Data::TOTAL_COLLUM ? Vector3(PositionDraw.x, PositionDraw.y, Dept)
                                               : Vector3(PosCollums[collum].x, PosCollums[collum].y, 0);
    m_Result.clear();
    board.UpdateAllCollum();
    CurrentCardDarg.clear();
    dragGroup.clear();
    pressing = false;
    isDrag = false;
    CurrentCollum = 0;
    if (host)
        host->ReturnCards(back, index, collum, group);
}

// Finds the column whose face-up cards are all gone and turns its last card, returning that card
// or -1. One move uncovers at most one card, so the first match is enough. Column 0 is skipped
// because it is dealt without face-down cards.
int Compute::IsFlipCard() {
    for (int c = 1; c < Data::NUMBER_COLLUM; ++c) {
        std::vector<int>& cards = board.collums[c];
        if (static_cast<int>(cards.size()) > board.cardFlip[c])
            continue;
        if (board.cardFlip[c] >= 1) {
            --board.cardFlip[c];
            // Asked only when a count has just dropped, so the offer comes with the turning of the
            // last face-down tableau card.
            if (ChecAutokWin() && host)
                host->ShowAutoWin();
        }
        if (!cards.empty()) {
            board.faceUp[cards.back()] = true;
            return cards.back();
        }
    }
    return -1;
}

Compute::DrawResult Compute::Draw(Data::eModeDraw mode) {
    DrawResult result;
    int n = static_cast<int>(board.stock.size());
    if (n == 0) {
        result.recycle = true;
        board.undo.emplace_back(SoluteUndo::RECYCLE, Data::TOTAL_COLLUM, Data::TOTAL_COLLUM, SoluteUndo::RECYCLE,
                                false);
        board.DropOldestUndoBeyondLimit();
        // Reversing the waste puts the first drawn card at the back of the stock, so the next pass
        // draws in the same order.
        board.stock.assign(board.waste.rbegin(), board.waste.rend());
        board.waste.clear();
        for (int v : board.stock)
            board.faceUp[v] = false;
        return result;
    }
    // With one or two cards left, three-card mode draws one per tap.
    int count = mode == Data::eModeDraw::ThreeCard && n >= 3 ? 3 : 1;
    for (int k = 0; k < count; ++k) {
        int v = board.stock.back();
        board.stock.pop_back();
        board.waste.push_back(v);
        board.faceUp[v] = true;
        result.cards.push_back(v);
    }
    if (count == 1)
        board.undo.emplace_back(board.cardIndex[result.cards[0]], Data::TOTAL_COLLUM, Data::TOTAL_COLLUM,
                                result.cards[0], false);
    else
        board.undo.emplace_back(static_cast<int>(board.stock.size()) + 2, Data::TOTAL_COLLUM, Data::TOTAL_COLLUM,
                                result.cards, false);
    board.DropOldestUndoBeyondLimit();
    return result;
}

// Reverses the newest record. A move goes back from its destination to a column or the waste,
// while a record with CollumDes 11 is a draw or a recycle and touches no column. An undo itself
// adds one to the move count.
void Compute::Undo() {
    if (board.undo.empty())
        return;
    if (host) {
        host->AddMoveCount(1);
        host->HideHint();
    }
    // A copy, because the record is popped before its last use.
    SoluteUndo u = board.undo.back();
    if (u.Collum < Data::TOTAL_COLLUM) {
        std::vector<int>& source = board.collums[u.Collum];
        source.insert(source.end(), u.ListCard.begin(), u.ListCard.end());
        for (std::size_t i = 0; i < u.ListCard.size(); ++i)
            board.cardIndex[u.ListCard[i]] = u.Index + static_cast<int>(i);
    }
    if (u.CollumDes != Data::TOTAL_COLLUM) {
        std::vector<int>& des = board.collums[u.CollumDes];
        // Limits the erase to the cards present, so the iterator cannot pass the column's start.
        std::size_t n = std::min(des.size(), u.ListCard.size());
        des.erase(des.end() - static_cast<std::ptrdiff_t>(n), des.end());
        m_Result.clear();
        CurrentCardDarg.clear();
        board.UpdateAllCollum();
    }
    int cardflip = -1;
    bool isFlip = false;
    // Both tests matter. A run lifted from index 3 above two face-down cards also gives 3 - 2 = 1,
    // but the card under it was already face up and IsFlip is false. After a real flip from three
    // to two, the card at index 2 turns down and the count returns to three.
    if (u.Collum < Data::NUMBER_COLLUM && u.IsFlip && u.Index - board.cardFlip[u.Collum] == 1) {
        cardflip = board.collums[u.Collum][board.cardFlip[u.Collum]];
        board.faceUp[cardflip] = false;
        ++board.cardFlip[u.Collum];
        isFlip = true;
    }
    board.undo.pop_back();
    if (u.Collum >= Data::TOTAL_COLLUM) {
        if (u.Index == SoluteUndo::RECYCLE) {
            // After a recycle, waste a, b, c became stock c, b, a; reversing it restores a, b, c.
            // Cards already in the waste are put ahead before the reversal and so end up on top.
            std::vector<int> all = board.waste;
            all.insert(all.end(), board.stock.begin(), board.stock.end());
            board.waste.assign(all.rbegin(), all.rend());
            board.stock.clear();
            for (int v : board.waste)
                board.faceUp[v] = true;
        } else if (u.CollumDes == Data::TOTAL_COLLUM) {
            // Taking cards from the waste's end returns the last drawn first, which rebuilds the
            // stock order.
            for (std::size_t i = 0; i < u.ListCard.size() && !board.waste.empty(); ++i) {
                int v = board.waste.back();
                board.waste.pop_back();
                board.stock.push_back(v);
                board.faceUp[v] = false;
            }
        } else {
            for (int v : u.ListCard) {
                board.cardIndex[v] = u.Index;
                board.waste.push_back(v);
            }
        }
    }
    if (host)
        host->Undo(u, cardflip, isFlip);
}

void Compute::CheckWin() {
    if (board.Won()) {
        // Locked before the host is told, so no press is accepted while the win is shown.
        locked = true;
        if (host)
            host->ShowWin();
    }
}

// Looks at the tableau's face-down counts only; cards may still be in the stock or waste.
bool Compute::ChecAutokWin() const {
    int sum = 0;
    for (int c : board.cardFlip)
        sum += c;
    return sum == 0;
}

// Tests waste cards against the columns once the stock is empty. Moves within the tableau are not
// examined, so true speaks for the waste alone.
bool Compute::CheckLose() const {
    if (!board.stock.empty())
        return false;
    int n = static_cast<int>(board.waste.size());
    for (int i = 0; i < n; ++i) {
        // In three-card mode only cards that come to the top count: every third, plus the
        // leftovers drawn singly. For n = 8 these are indices 2, 5, 6 and 7.
        bool tested = Data::MODEDRAW == Data::eModeDraw::OneCard || i % 3 == 2 || (n % 3 != 0 && i >= n - 2);
        if (tested && m_Rule.CheckHintDrawCard(board.waste, board.collums, board.lastCardCollums, i))
            return false;
    }
    return true;
}

// Lists the cards column by column, bottom first, and not by rank.
std::vector<int> Compute::GetListCardAutoWin() const {
    std::vector<int> list;
    for (int c = 0; c < Data::NUMBER_COLLUM; ++c)
        list.insert(list.end(), board.collums[c].begin(), board.collums[c].end());
    return list;
}

std::vector<int> Compute::GetListAttributeDesCollum() const {
    // An empty foundation takes, in order, a suit no foundation shows yet.
    std::vector<int> suits(Data::DESTINATION, -1);
    // If only the second foundation is started, with suit 0, the result is 1, 0, 2, 3. Marking
    // each suit as placed keeps two empty foundations from getting the same one.
    std::array<bool, 4> placed{};
    for (int j = 0; j < Data::DESTINATION; ++j) {
        const std::vector<int>& cards = board.collums[Data::NUMBER_COLLUM + j];
        if (!cards.empty()) {
            suits[j] = Board::Suit(cards.front());
            placed[suits[j]] = true;
        }
    }
    int next = 0;
    for (int j = 0; j < Data::DESTINATION; ++j) {
        if (suits[j] >= 0)
            continue;
        while (next < 4 && placed[next])
            ++next;
        if (next < 4) {
            suits[j] = next;
            placed[next] = true;
        }
    }
    return suits;
}

// Foundations, last cards and face-down counts stay as they are.
void Compute::ClearNumberCollums() {
    for (int c = 0; c < Data::NUMBER_COLLUM; ++c)
        board.collums[c].clear();
}

std::vector<Hint> Compute::HandleCheckHint() {
    if (host)
        host->HideHint();
    m_Hint.clear();
    for (int c = 0; c < Data::NUMBER_COLLUM; ++c) {
        const std::vector<int>& cards = board.collums[c];
        // Starts at the first face-up card and tries each possible run, so one column can give
        // several hints. Foundation cards are not searched as sources.
        for (int i = board.cardFlip[c]; i < static_cast<int>(cards.size()); ++i) {
            int v = cards[i];
            if (!m_Rule.CheckInCollum(board.collums, i, c) ||
                !m_Rule.CheckHintAllCollum(board.collums, board.lastCardCollums, board.cardFlip, v, c, i))
                continue;
            Hint hint;
            m_Rule.ComputeHintDes(board.collums, board.lastCardCollums, board.cardFlip, v, c, i, PosCollums, hint);
            hint.ListCard.assign(cards.begin() + i, cards.end());
            m_Hint.push_back(std::move(hint));
        }
    }
    // The check must precede the compute call, which reads the waste's last card without testing
    // for an empty waste.
    if (m_Rule.CheckHintDrawCard(board.waste, board.collums, board.lastCardCollums)) {
        Hint hint;
        m_Rule.ComputeHintDrawCard(board.waste, board.collums, PosCollums, board.lastCardCollums, hint);
        m_Hint.push_back(std::move(hint));
    }
    return m_Hint;
}

} // namespace solitaire
