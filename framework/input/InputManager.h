#pragma once
// The scene's input mapping: asks the active schemes by logical name. Which
// schemes are active is a set of names that outlives scenes, so selectors and
// managers may be created in any order and a scheme activated in one scene is
// active again for a manager in a later one. Without a manager every query
// answers not down, not held and 0 (logged once).
#include "framework/input/InputMappingScheme.h"

#include "engine/core/Ref.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace UniButton {

class InputManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<InputMappingScheme>> inputMappingSchemes;

    static InputManager* Instance() { return ms_oInstance.get(); }
    static void ActivateScheme(const std::string& schemeName, bool activate);
    static bool GetButtonDown(const std::string& buttonName);
    static bool GetButton(const std::string& buttonName);
    // The largest magnitude among the active schemes (the first of equals).
    static float GetAxisValue(const std::string& axisName);

    void Awake() override;

private:
    static InputManager* QueriedInstance();
    void GetInputMappings();
    void SetActiveSchemes(const std::set<std::string>& names);
    void AddToActiveScheme(const std::string& name);
    void RemoveFromActiveScheme(const std::string& name);

    static inline std::set<std::string> ms_oActiveInputMappingSchemeNames;
    static inline engine::Ref<InputManager> ms_oInstance;
    static inline bool ms_bMissingLogged = false;

    std::map<std::string, engine::Ref<InputMappingScheme>> inputMappingSchemesByName;
    // In activation order.
    std::vector<engine::Ref<InputMappingScheme>> currentInputMappingSchemes;
};

} // namespace UniButton
