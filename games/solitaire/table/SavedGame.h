#pragma once
// The game in progress as one stored string: nine fields split by '*'
// (level; deck and card states; columns; undo records as JSON; face-down
// counts; clock; moves; stock; waste), lists split by '-' and '_'. Reading
// checks everything before anything is used: a damaged value is refused
// with the reason.
#include "games/solitaire/rules/Board.h"
#include "games/solitaire/table/CardControl.h"

#include <array>
#include <optional>
#include <string>

namespace solitaire {

class SavedGame {
public:
    struct Data {
        int level = -1;
        Deck deck{};
        std::array<bool, SoliteGameData::NUMBER_CARD> collider{};
        // Face states follow the cards' places: tableau from the face-down
        // counts, foundations and waste up, stock down.
        Board board;
        int time = 0;
        int moves = 0;
    };

    // A saved game of more is refused unread: even the undo limit keeps one far smaller.
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;

    static std::string Write(int level, const Deck& deck, const Board& board, int time, int moves);
    // Fields 2 to 6 (the move engine's part).
    static std::string WriteBoardFields(const Board& board, int time, int moves);
    // Nothing, with `reason` set, for a damaged value.
    static std::optional<Data> Read(const std::string& text, std::string& reason);
};

} // namespace solitaire
