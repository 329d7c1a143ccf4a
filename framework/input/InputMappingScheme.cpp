/*
 * Resolves a logical name to a list of mappings and passes the query on to it. Awake fills the
 * name map through GetButtons, and the three queries go through Find, so before Awake each name
 * reads as unknown.
 */
#include "framework/input/InputMappingScheme.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace UniButton {

// Rebuilds the map from scratch, skipping null entries. Since emplace does not overwrite, a second
// list with the same name is reported and left unreachable by name.
void InputMappingScheme::GetButtons() {
    inputButtonMappingListsByName.clear();
    for (const auto& list : inputButtonMappingLists) {
        if (!list)
            continue;
        if (!inputButtonMappingListsByName.emplace(list->name(), list).second)
            engine::LogWarning(engine::Str("InputMappingScheme : ", name(), " has two lists named ", list->name(),
                                           "; the first is kept"));
    }
}

// The returned pointer does not own the list, and callers must check it for null.
const InputButtonMappingList* InputMappingScheme::Find(const std::string& listName) const {
    auto it = inputButtonMappingListsByName.find(listName);
    return it == inputButtonMappingListsByName.end() ? nullptr : it->second.get();
}

bool InputMappingScheme::GetButtonDown(const std::string& listName) const {
    const InputButtonMappingList* list = Find(listName);
    return list && list->GetButtonDown();
}

bool InputMappingScheme::GetButton(const std::string& listName) const {
    const InputButtonMappingList* list = Find(listName);
    return list && list->GetButton();
}

float InputMappingScheme::GetAxisValue(const std::string& listName) const {
    const InputButtonMappingList* list = Find(listName);
    return list ? list->GetAxisValue() : 0.0f;
}

} // namespace UniButton
