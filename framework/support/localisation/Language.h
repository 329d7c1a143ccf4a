#pragma once
// Picks the language at start: the player's stored choice, else the device
// language mapped through the supported list, else the default, and hands it
// to Localisation. Only an explicit choice is stored. Codes from the store or
// from outside are used only when they are supported codes.
#include "framework/support/localisation/LanguageDefinition.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace UniLocalisation {

class Language : public engine::Behaviour {
public:
    bool overrideSystemLanguageInEditor = false;
    engine::SystemLanguage editorOverrideSystemLanguage = engine::SystemLanguage::English;
    engine::SystemLanguage defaultSystemLanguage = engine::SystemLanguage::English;
    std::vector<LanguageDefinition> supportedLanguages{{engine::SystemLanguage::English, "en"}};

    static engine::Event<> onLanguageChange;
    static const std::string mc_oSelectedLanguageCodeSaveKey; // "SelectedLanguageCode"
    static const std::string mc_oUndefinedLanguageCode;       // "Undefined Language Code"

    static Language* Instance() { return ms_oInstance.get(); }

    const std::string& SelectedLanguageCode() const { return selectedLanguageCode; }
    // Stores the code, then selects it; an unsupported code is refused.
    void SetSelectedLanguageCode(const std::string& code);
    void SetLanguageCodeFromHTML(const std::string& code) { SetSelectedLanguageCode(code); }

    std::string DefaultLanguageCode() const;
    std::string InitialLanguageCode() const;
    bool IsSupported(const std::string& code) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void SelectLanguageCode(const std::string& code);

    static engine::Ref<Language> ms_oInstance;
    std::string selectedLanguageCode;
    std::map<engine::SystemLanguage, LanguageDefinition> languageDefinitionBySystemLanguage;
};

} // namespace UniLocalisation
