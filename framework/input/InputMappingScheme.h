#pragma once
// Named lists of logical inputs; the scheme's name is its object's name. A
// name the scheme does not know reads as not down, not held and 0; of two
// lists with one name the first is kept.
#include "framework/input/InputButtonMappingList.h"

#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace UniButton {

class InputMappingScheme : public engine::Behaviour {
public:
    std::vector<engine::Ref<InputButtonMappingList>> inputButtonMappingLists;

    bool GetButtonDown(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    float GetAxisValue(const std::string& name) const;

    void Awake() override { GetButtons(); }

private:
    void GetButtons();
    const InputButtonMappingList* Find(const std::string& name) const;

    std::map<std::string, engine::Ref<InputButtonMappingList>> inputButtonMappingListsByName;
};

} // namespace UniButton
