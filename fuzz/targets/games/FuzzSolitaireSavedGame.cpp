/*
 * Takes arbitrary bytes as a stored solitaire game and tests the reading of it from two sides. An
 * accepted string has its board checked card by card and its undo records played back, and is then
 * written, read and written again to show that nothing is lost. The same string also goes into the
 * store for the scene manager to load, and its answer, log and position of play must agree with
 * the direct read. The manager outlives a single input, so its position is set anew before each
 * load.
 */
#include "fuzz/targets/games/GameHarnesses.h"
#include "fuzz/targets/games/SolitaireShell.h"

#include "games/solitaire/rules/Compute.h"
#include "games/solitaire/shell/SoluteSceneManager.h"
#include "games/solitaire/table/SavedGame.h"

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

#include <array>
#include <string>

namespace fuzz {
namespace {

using solitaire::Board;
using solitaire::SavedGame;
using solitaire::SoluteSceneManager;
using Limits = solitaire::SoliteGameData;

const std::string DATA_GAME = "DATA_GAME_KLONDIKE";

// Every card lies once, face states and indexes follow the places.
std::string BoardFault(const Board& board) {
    // Counts how often each card turns up over all the piles. A missing card leaves 0 and a
    // doubled one 2, so one test for 1 finds both.
    std::array<int, Limits::NUMBER_CARD> placed{};
    auto place = [&](const std::vector<int>& list) {
        for (int v : list) {
            // The range test stands before the count, because the value is the index into placed.
            if (v < 0 || v >= Limits::NUMBER_CARD)
                return false;
            ++placed[v];
        }
        return true;
    };
    for (const auto& collum : board.collums)
        if (!place(collum))
            return "a column holds no card";
    if (!place(board.stock) || !place(board.waste))
        return "the stock or the waste holds no card";
    for (int v = 0; v < Limits::NUMBER_CARD; ++v)
        if (placed[v] != 1)
            return engine::Str("card ", v, " lies ", placed[v], " times");
    // A count equal to the column's size is allowed and means that the whole column lies face
    // down; an empty column allows only 0.
    for (int c = 0; c < Limits::NUMBER_COLLUM; ++c)
        if (board.cardFlip[c] < 0 || board.cardFlip[c] > static_cast<int>(board.collums[c].size()))
            return engine::Str("column ", c, " has ", board.cardFlip[c], " cards face down");
    return {};
}

// The board's fault check comes before the loops that follow it, since they use card values as
// indexes into cardIndex and faceUp.
void CheckRestored(const SavedGame::Data& data) {
    Check(data.level >= -1 && data.time >= 0 && data.moves >= 0, "level, clock and moves are in range");
    std::array<bool, Limits::NUMBER_CARD> inDeck{};
    for (int v : data.deck) {
        Check(v >= 0 && v < Limits::NUMBER_CARD && !inDeck[v], "the deck holds each card once");
        inDeck[v] = true;
    }
    const Board& board = data.board;
    const std::string fault = BoardFault(board);
    Check(fault.empty(), "a restored board holds 52 cards each once", fault);
    for (int c = 0; c < Limits::TOTAL_COLLUM; ++c)
        for (std::size_t k = 0; k < board.collums[c].size(); ++k) {
            const int v = board.collums[c][k];
            Check(board.cardIndex[v] == static_cast<int>(k), "a card knows its index");
            // With 5 cards and cardFlip 2, the cards at 0 and 1 must be down and those at 2 to 4
            // up. From NUMBER_COLLUM on, cardFlip is not looked at.
            Check(board.faceUp[v] == (c >= Limits::NUMBER_COLLUM || static_cast<int>(k) >= board.cardFlip[c]),
                  "tableau cards are face up from the face-down count on, foundations up");
        }
    for (int v : board.stock)
        Check(!board.faceUp[v], "the stock lies face down");
    for (int v : board.waste)
        Check(board.faceUp[v], "the waste lies face up");
    // The undo button replays the saved records on this board.
    solitaire::Compute compute;
    compute.LoadBoard(board);
    // Ends only because Undo shortens the list each time. The board is checked after every step,
    // so a bad record shows at the step that applies it.
    while (!compute.board.undo.empty()) {
        compute.Undo();
        const std::string afterUndo = BoardFault(compute.board);
        Check(afterUndo.empty(), "undoing the saved moves keeps every card once", afterUndo);
    }
}

void CheckSameGame(const SavedGame::Data& a, const SavedGame::Data& b) {
    Check(a.level == b.level && a.time == b.time && a.moves == b.moves && a.deck == b.deck,
          "a game written back keeps level, clock, moves and deck");
    Check(a.board.collums == b.board.collums && a.board.stock == b.board.stock && a.board.waste == b.board.waste &&
              a.board.cardFlip == b.board.cardFlip && a.board.faceUp == b.board.faceUp &&
              a.board.cardIndex == b.board.cardIndex && a.board.undo == b.board.undo,
          "a game written back keeps its board and its undo records");
}

} // namespace

// A saved game is restored whole or refused whole: an accepted string gives
// a valid board that writes back to a string read the same; the scene
// manager discards a damaged one with its log line and keeps its position of
// play.
int FuzzSolitaireSavedGame(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::string reason;
    const std::optional<SavedGame::Data> read = SavedGame::Read(text, reason);
    if (read) {
        CheckRestored(*read);
        const std::string written = SavedGame::Write(read->level, read->deck, read->board, read->time, read->moves);
        std::string again;
        const std::optional<SavedGame::Data> reread = SavedGame::Read(written, again);
        Check(reread.has_value(), "a game written back is accepted again", again);
        CheckSameGame(*read, *reread);
        // Compared with the first writing and not with the input, since an accepted input need not
        // be spelled the way the writer spells it.
        Check(SavedGame::Write(reread->level, reread->deck, reread->board, reread->time, reread->moves) == written,
              "writing a game read back gives the same string");
    } else {
        Check(!reason.empty(), "a refusal says why");
    }

    SoluteSceneManager& manager = SolitaireShell::Manager();
    // Values to recognise afterwards: a refused load has to leave exactly these in place.
    manager.CurrentLevel = 7;
    manager.CurrentMap = 1;
    manager.m_GameMode = SoluteSceneManager::GameMode::None;
    engine::PlayerPrefs::SetString(DATA_GAME, text);
    engine::LogCapture log;
    const bool restored = manager.LoadDataGame();
    // Read can accept a level that the manager has no map for. Levels count from 0, so with 2 maps
    // of 10 levels, 19 passes and 20 is the first past the end.
    const bool pastTheEnd = read && read->level >= manager.MapNumber * manager.LevelPerMap;
    if (text.empty()) {
        Check(!restored && log.Lines().empty(), "no saved game restores nothing, quietly");
    } else if (!read || pastTheEnd) {
        Check(!restored, "a damaged saved game is not restored");
        // The JSON reader may log its own line first.
        Check(!log.Lines().empty() &&
                  log.Lines().back().text.rfind("[SoluteSceneManager] damaged saved game discarded: ", 0) == 0,
              "a damaged saved game is discarded with its log line");
        // Read gave no reason for a level past the end, so the ending of the line is compared only
        // when Read itself refused.
        Check(read || log.Lines().back().text.ends_with(reason), "the log line gives the reason",
              log.Lines().back().text);
        Check(manager.CurrentLevel == 7 && manager.CurrentMap == 1 &&
                  manager.m_GameMode == SoluteSceneManager::GameMode::None,
              "a damaged saved game changes nothing");
        Check(engine::PlayerPrefs::GetString(DATA_GAME).empty(), "a damaged saved game is not kept");
    } else {
        Check(restored && manager.CurrentLevel == read->level, "an accepted saved game is restored");
        // A level of -1, the lowest that CheckRestored lets through, gives Classis; 0 and up give
        // Arcade.
        Check(manager.m_GameMode ==
                  (read->level < 0 ? SoluteSceneManager::GameMode::Classis : SoluteSceneManager::GameMode::Arcade),
              "a restored game's mode follows its level");
    }
    return 0;
}

} // namespace fuzz
