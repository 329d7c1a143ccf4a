/*
 * Maps an undo record to and from a JSON object under the same keys both ways. ordered_json keeps
 * the order of insertion, so the assignments in to_json fix the member order in the text.
 */
#include "games/solitaire/table/SoluteUndo.h"

#include "engine/lib/JsonUtility.h"

namespace solitaire {

void to_json(nlohmann::ordered_json& j, const SoluteUndo& undo) {
    j["Index"] = undo.Index;
    j["Collum"] = undo.Collum;
    j["CollumDes"] = undo.CollumDes;
    j["ListCard"] = undo.ListCard;
    j["IsFlip"] = undo.IsFlip;
}

void from_json(const nlohmann::ordered_json& j, SoluteUndo& undo) {
    engine::JsonUtility::Read(j, "Index", undo.Index);
    engine::JsonUtility::Read(j, "Collum", undo.Collum);
    engine::JsonUtility::Read(j, "CollumDes", undo.CollumDes);
    engine::JsonUtility::Read(j, "ListCard", undo.ListCard);
    engine::JsonUtility::Read(j, "IsFlip", undo.IsFlip);
}

} // namespace solitaire
