/*
 * Routes static input queries to the one claimed manager, which asks its active schemes in list
 * order. ActivateScheme writes to a static set of names, and Awake rebuilds the manager's own
 * scheme list from that set, so activation also works while no manager exists. Schemes are found
 * by name through a map filled in Awake, so a later change to inputMappingSchemes is not picked
 * up.
 */
#include "framework/input/InputManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"

#include <algorithm>
#include <cmath>

namespace UniButton {

void InputManager::Awake() {
    // A manager that does not get the instance stops here with its lookup and active list still
    // empty.
    if (!engine::ClaimInstance(ms_oInstance, this, engine::InstancePolicy::FirstStaysLogged))
        return;
    ms_bMissingLogged = false; // a later absence is reported again
    // The lookup must be filled first, because SetActiveSchemes finds each scheme through it.
    GetInputMappings();
    SetActiveSchemes(ms_oActiveInputMappingSchemeNames);
}

InputManager* InputManager::QueriedInstance() {
    InputManager* manager = ms_oInstance.get();
    if (!manager && !ms_bMissingLogged) {
        ms_bMissingLogged = true;
        engine::LogWarning("InputManager : no input manager in the scene; inputs read as not pressed");
    }
    return manager;
}

// The name is recorded even without a manager or a matching scheme. Only a real change of the set
// reaches the manager, so repeating a call does nothing.
void InputManager::ActivateScheme(const std::string& schemeName, bool activate) {
    InputManager* manager = ms_oInstance.get();
    if (activate) {
        if (ms_oActiveInputMappingSchemeNames.insert(schemeName).second && manager)
            manager->AddToActiveScheme(schemeName);
    } else if (ms_oActiveInputMappingSchemeNames.erase(schemeName) > 0 && manager) {
        manager->RemoveFromActiveScheme(schemeName);
    }
}

bool InputManager::GetButtonDown(const std::string& buttonName) {
    const InputManager* manager = QueriedInstance();
    if (!manager)
        return false;
    for (const auto& scheme : manager->currentInputMappingSchemes)
        if (scheme && scheme->GetButtonDown(buttonName))
            return true;
    return false;
}

bool InputManager::GetButton(const std::string& buttonName) {
    const InputManager* manager = QueriedInstance();
    if (!manager)
        return false;
    for (const auto& scheme : manager->currentInputMappingSchemes)
        if (scheme && scheme->GetButton(buttonName))
            return true;
    return false;
}

float InputManager::GetAxisValue(const std::string& axisName) {
    const InputManager* manager = QueriedInstance();
    if (!manager)
        return 0.0f;
    // The sign survives the comparison: values 0.5 and -0.8 give -0.8.
    float kept = 0.0f;
    for (const auto& scheme : manager->currentInputMappingSchemes)
        if (scheme)
            if (const float value = scheme->GetAxisValue(axisName); std::fabs(value) > std::fabs(kept))
                kept = value;
    return kept;
}

void InputManager::GetInputMappings() {
    inputMappingSchemesByName.clear();
    for (const auto& scheme : inputMappingSchemes) {
        if (!scheme)
            continue;
        if (!inputMappingSchemesByName.emplace(scheme->name(), scheme).second)
            engine::LogWarning(engine::Str("InputManager : two schemes named ", scheme->name(), "; the first is kept"));
    }
}

// The set is walked in sorted order, so schemes restored here are listed by name, while those
// activated later are appended.
void InputManager::SetActiveSchemes(const std::set<std::string>& names) {
    currentInputMappingSchemes.clear();
    for (const std::string& name : names)
        AddToActiveScheme(name);
}

void InputManager::AddToActiveScheme(const std::string& schemeName) {
    auto it = inputMappingSchemesByName.find(schemeName);
    if (it == inputMappingSchemesByName.end())
        return;
    auto& active = currentInputMappingSchemes;
    // Keeps each scheme in the list at most once.
    if (std::find(active.begin(), active.end(), it->second) == active.end())
        active.push_back(it->second);
}

void InputManager::RemoveFromActiveScheme(const std::string& schemeName) {
    auto it = inputMappingSchemesByName.find(schemeName);
    if (it == inputMappingSchemesByName.end())
        return;
    std::erase(currentInputMappingSchemes, it->second);
}

} // namespace UniButton
