/*
 * Turns a game into one text and back. Write and WriteBoardFields join the parts with the
 * separators that Read splits on, so a change on one side needs the same change on the other. Read
 * fills a Data field by field and gives up at the first damage with the reason set. After the
 * syntax come two checks of the whole: each card must lie in just one place, and the undo records
 * must play back without breaking that.
 */
#include "games/solitaire/table/SavedGame.h"

#include "engine/lib/JsonUtility.h"
#include "games/solitaire/rules/Compute.h"
#include "games/solitaire/rules/FieldText.h"

#include <sstream>
#include <vector>

namespace solitaire {

namespace {

using Limits = SoliteGameData;

using Text = FieldText;

std::vector<std::string> Split(const std::string& text, char separator) {
    return Text::Split(text, separator);
}

bool StrictInt(const std::string& text, int& out, bool allowSign = false) {
    return Text::Number(text, out, allowSign);
}

// Only the upper bound is tested here, as allowSign stays false. An empty text gives an empty
// list, which is what Join writes for one. After a false return `out` may hold the cards read so
// far.
bool CardList(const std::string& text, std::vector<int>& out) {
    out.clear();
    if (text.empty())
        return true;
    for (const std::string& part : Split(text, '_')) {
        int v = 0;
        if (!StrictInt(part, v) || v >= Limits::NUMBER_CARD)
            return false;
        out.push_back(v);
    }
    return true;
}

// Takes vectors and fixed arrays alike: 4, 17, 30 with '_' gives 4_17_30, and no values give an
// empty text.
template <class List> std::string Join(const List& values, char separator) {
    std::string text;
    bool first = true;
    for (int v : values) {
        if (!first)
            text += separator;
        text += std::to_string(v);
        first = false;
    }
    return text;
}

bool ReadUndo(const std::string& text, SoluteUndo& undo, std::string& reason) {
    std::optional<nlohmann::ordered_json> json = engine::JsonUtility::Parse(text);
    if (!json || !json->is_object()) {
        reason = "an undo record is not JSON";
        return false;
    }
    const auto& j = *json;
    // The contains test comes first because operator[] on a const JSON object must not be asked
    // for a missing key.
    auto isInt = [&](const char* key) { return j.contains(key) && j[key].is_number_integer(); };
    if (!isInt("Index") || !isInt("Collum") || !isInt("CollumDes") || !j.contains("ListCard") ||
        !j["ListCard"].is_array() || !j.contains("IsFlip") || !j["IsFlip"].is_boolean()) {
        reason = "an undo record lacks a member";
        return false;
    }
    undo.Index = j["Index"].get<int>();
    undo.Collum = j["Collum"].get<int>();
    undo.CollumDes = j["CollumDes"].get<int>();
    undo.IsFlip = j["IsFlip"].get<bool>();
    undo.ListCard.clear();
    for (const auto& card : j["ListCard"]) {
        if (!card.is_number_integer()) {
            reason = "an undo record holds a card that is no number";
            return false;
        }
        int v = card.get<int>();
        // The recycle mark 100 passes here although it is no card; the test further down decides
        // whether the record may hold it.
        if ((v < 0 || v >= Limits::NUMBER_CARD) && v != SoluteUndo::RECYCLE) {
            reason = "an undo record holds card " + std::to_string(v);
            return false;
        }
        undo.ListCard.push_back(v);
    }
    // Collum may reach 12, the source of a waste card, while CollumDes ends at 11.
    if (undo.Collum < 0 || undo.Collum > Limits::TOTAL_COLLUM + 1 || undo.CollumDes < 0 ||
        undo.CollumDes > Limits::TOTAL_COLLUM || undo.Index < 0 || undo.ListCard.empty()) {
        reason = "an undo record is out of range";
        return false;
    }
    // No column holds more than the deck: a larger index would overflow the
    // places undo gives the cards back.
    if (undo.Index >= Limits::NUMBER_CARD && undo.Index != SoluteUndo::RECYCLE) {
        reason = "an undo record's index " + std::to_string(undo.Index) + " lies beyond any column";
        return false;
    }
    // The mark is accepted only as a whole record: Index 100, both columns 11 and the list [100].
    // Index 0 with [100], or Index 100 with [5], is refused.
    bool recycleMark = undo.Index == SoluteUndo::RECYCLE;
    for (int v : undo.ListCard)
        recycleMark |= v == SoluteUndo::RECYCLE;
    if (recycleMark && !(undo.Index == SoluteUndo::RECYCLE && undo.Collum == Limits::TOTAL_COLLUM &&
                         undo.CollumDes == Limits::TOTAL_COLLUM && undo.ListCard.size() == 1 &&
                         undo.ListCard[0] == SoluteUndo::RECYCLE)) {
        reason = "an undo record mixes the recycle mark with cards";
        return false;
    }
    return true;
}

// Empty when every card lies once and no column has more cards face down than it holds.
std::string Misplaced(const Board& board) {
    // Card values serve as indices into `placed`, so the lists must hold only 0 to 51; CardList
    // has seen to that for a board being read. A count of 0 is a lost card, 2 a doubled one.
    std::array<int, Limits::NUMBER_CARD> placed{};
    auto count = [&](const std::vector<int>& list) {
        for (int v : list)
            ++placed[v];
    };
    for (const auto& collum : board.collums)
        count(collum);
    count(board.stock);
    count(board.waste);
    for (int v = 0; v < Limits::NUMBER_CARD; ++v)
        if (placed[v] != 1)
            return "card " + std::to_string(v) + " lies " + std::to_string(placed[v]) + " times";
    for (int c = 0; c < Limits::NUMBER_COLLUM; ++c)
        if (board.cardFlip[c] > static_cast<int>(board.collums[c].size()))
            return "column " + std::to_string(c) + " has more cards face down than it holds";
    return {};
}

} // namespace

// The columns form one field, with '-' between them and '*' after the last. Undo records are split
// at '-' too, so their JSON must hold neither '-' nor '*'; a negative number would cut a record in
// two.
std::string SavedGame::WriteBoardFields(const Board& board, int time, int moves) {
    std::ostringstream out;
    for (int c = 0; c < Limits::TOTAL_COLLUM; ++c) {
        out << Join(board.collums[c], '_');
        out << (c < Limits::TOTAL_COLLUM - 1 ? '-' : '*');
    }
    for (std::size_t i = 0; i < board.undo.size(); ++i) {
        if (i > 0)
            out << '-';
        out << engine::JsonUtility::ToJson(board.undo[i]);
    }
    out << '*' << Join(board.cardFlip, '_') << '*' << time << '*' << moves;
    return out.str();
}

std::string SavedGame::Write(int level, const Deck& deck, const Board& board, int time, int moves) {
    std::ostringstream out;
    out << level << '*';
    for (int i = 0; i < Limits::NUMBER_CARD; ++i) {
        // An entry such as 17_0_1 is the card, a face digit and a collider digit, which is written
        // as 1 for each card. Read checks the range of the face digit but takes the face from
        // where the card lies.
        out << deck[i] << '_' << (board.faceUp[i] ? 1 : 0) << "_1";
        out << (i < Limits::NUMBER_CARD - 1 ? '-' : '*');
    }
    out << WriteBoardFields(board, time, moves);
    out << '*' << Join(board.stock, '_') << '*' << Join(board.waste, '_');
    return out.str();
}

std::optional<SavedGame::Data> SavedGame::Read(const std::string& text, std::string& reason) {
    if (text.size() > MAX_BYTES) {
        reason = "the saved game holds " + std::to_string(text.size()) + " bytes, more than any game needs";
        return std::nullopt;
    }
    std::vector<std::string> fields = Split(text, '*');
    if (fields.size() != 9) {
        reason = "expected 9 fields, found " + std::to_string(fields.size());
        return std::nullopt;
    }
    Data data;
    // The level is the one number read with a sign allowed, since Table::SaveGame writes -1
    // outside Arcade mode.
    if (!StrictInt(fields[0], data.level, true) || data.level < -1) {
        reason = "the level is no number";
        return std::nullopt;
    }
    std::vector<std::string> entries = Split(fields[1], '-');
    if (entries.size() != Limits::NUMBER_CARD) {
        reason = "expected 52 deck entries, found " + std::to_string(entries.size());
        return std::nullopt;
    }
    std::array<bool, Limits::NUMBER_CARD> seen{};
    for (int i = 0; i < Limits::NUMBER_CARD; ++i) {
        std::vector<std::string> parts = Split(entries[i], '_');
        int value = 0, face = 0, box = 0;
        // `seen` is tested last, when value is known to be below 52 and can serve as an index.
        // With 52 entries and no repeats, the deck holds each card once.
        if (parts.size() != 3 || !StrictInt(parts[0], value) || !StrictInt(parts[1], face) ||
            !StrictInt(parts[2], box) || value >= Limits::NUMBER_CARD || face > 1 || box > 1 || seen[value]) {
            reason = "deck entry " + std::to_string(i) + " is damaged";
            return std::nullopt;
        }
        seen[value] = true;
        data.deck[i] = value;
        data.collider[i] = box == 1;
    }
    Board& board = data.board;
    std::vector<std::string> groups = Split(fields[2], '-');
    if (groups.size() != Limits::TOTAL_COLLUM) {
        reason = "expected 11 columns, found " + std::to_string(groups.size());
        return std::nullopt;
    }
    for (int c = 0; c < Limits::TOTAL_COLLUM; ++c)
        if (!CardList(groups[c], board.collums[c])) {
            reason = "column " + std::to_string(c) + " is damaged";
            return std::nullopt;
        }
    if (!fields[3].empty())
        for (const std::string& part : Split(fields[3], '-')) {
            if (part.empty())
                continue;
            SoluteUndo undo;
            if (!ReadUndo(part, undo, reason))
                return std::nullopt;
            board.undo.push_back(undo);
        }
    board.DropOldestUndoBeyondLimit();
    std::vector<std::string> counts = Split(fields[4], '_');
    if (counts.size() != Limits::NUMBER_COLLUM) {
        reason = "expected 7 face-down counts";
        return std::nullopt;
    }
    // The counts are compared with the column sizes, so the columns must have been read before.
    for (int c = 0; c < Limits::NUMBER_COLLUM; ++c)
        if (!StrictInt(counts[c], board.cardFlip[c]) || board.cardFlip[c] > static_cast<int>(board.collums[c].size())) {
            reason = "face-down count " + std::to_string(c) + " is damaged";
            return std::nullopt;
        }
    if (!StrictInt(fields[5], data.time) || !StrictInt(fields[6], data.moves)) {
        reason = "the clock or the move count is no number";
        return std::nullopt;
    }
    if (!CardList(fields[7], board.stock) || !CardList(fields[8], board.waste)) {
        reason = "the stock or the waste is damaged";
        return std::nullopt;
    }
    if (std::string misplaced = Misplaced(board); !misplaced.empty()) {
        reason = misplaced;
        return std::nullopt;
    }
    for (int c = 0; c < Limits::TOTAL_COLLUM; ++c)
        for (std::size_t k = 0; k < board.collums[c].size(); ++k) {
            int v = board.collums[c][k];
            board.cardIndex[v] = static_cast<int>(k);
            // With cardFlip 3 in a column of 5, places 0 to 2 lie face down, 3 and 4 face up. The
            // foundation test comes first, so cardFlip is asked only for the tableau.
            board.faceUp[v] = c >= Limits::NUMBER_COLLUM || static_cast<int>(k) >= board.cardFlip[c];
        }
    for (std::size_t k = 0; k < board.stock.size(); ++k) {
        board.cardIndex[board.stock[k]] = static_cast<int>(k);
        board.faceUp[board.stock[k]] = false;
    }
    for (std::size_t k = 0; k < board.waste.size(); ++k) {
        board.cardIndex[board.waste[k]] = static_cast<int>(k);
        board.faceUp[board.waste[k]] = true;
    }
    board.UpdateAllCollum();
    // The undo button takes these records back on this board: one that takes
    // back a move the board does not show would put a card in two places.
    Compute replay;
    replay.LoadBoard(board);
    // The undoing runs on replay's own board, so `data` keeps its records. The check follows each
    // step, since a later undo could hide a card doubled by an earlier one. The loop ends only
    // because Undo takes records off the list.
    while (!replay.board.undo.empty()) {
        replay.Undo();
        if (std::string misplaced = Misplaced(replay.board); !misplaced.empty()) {
            reason = "the undo records do not fit the board (" + misplaced + " after undoing them)";
            return std::nullopt;
        }
    }
    return data;
}

} // namespace solitaire
