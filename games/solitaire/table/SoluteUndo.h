#pragma once
// One undo record. Kinds: a move from a column (Collum 0 to 10), a move of a
// waste card (Collum 12), a draw (Collum and CollumDes 11) and the recycle
// (Index 100, ListCard [100]). Stored as compact JSON in the saved game,
// members in this order.
#include <nlohmann/json.hpp>

#include <vector>

namespace solitaire {

class SoluteUndo {
public:
    static constexpr int RECYCLE = 100;

    SoluteUndo() = default;
    SoluteUndo(int index, int collum, int collumdes, std::vector<int> list, bool isflip)
        : Index(index), Collum(collum), CollumDes(collumdes), ListCard(std::move(list)), IsFlip(isflip) {}
    SoluteUndo(int index, int collum, int collumdes, int value, bool isflip)
        : Index(index), Collum(collum), CollumDes(collumdes), ListCard{value}, IsFlip(isflip) {}

    int Index = 0;
    int Collum = 0;
    int CollumDes = 0;
    std::vector<int> ListCard;
    bool IsFlip = false;

    friend bool operator==(const SoluteUndo&, const SoluteUndo&) = default;
};

void to_json(nlohmann::ordered_json& j, const SoluteUndo& undo);
void from_json(const nlohmann::ordered_json& j, SoluteUndo& undo);

} // namespace solitaire
