/*
 * Settles one language code at start and passes every change of it to the static Localisation
 * class. Awake builds the device-language map, sets the default code, then selects a code from the
 * stored preference, the device or the default. Later explicit choices enter through
 * SetSelectedLanguageCode, which checks and stores them. Both routes end in SelectLanguageCode,
 * which updates Localisation before raising the change event.
 */
#include "framework/support/localisation/Language.h"

#include "framework/support/localisation/Localisation.h"

#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/core/StaticInstance.h"
#include "engine/store/PlayerPrefs.h"

#include <algorithm>

namespace UniLocalisation {

engine::Event<> Language::onLanguageChange;
const std::string Language::mc_oSelectedLanguageCodeSaveKey = "SelectedLanguageCode";
// Doubles as the "nothing stored" answer of the preference lookup in Awake, so no supported
// language may use this text as its code.
const std::string Language::mc_oUndefinedLanguageCode = "Undefined Language Code";
engine::Ref<Language> Language::ms_oInstance;

void Language::Awake() {
    if (!engine::ClaimInstance(ms_oInstance, this, engine::InstancePolicy::FirstStays))
        return;
    // The map must be filled before InitialLanguageCode searches it. emplace keeps the first entry
    // for a system language, so list order decides between duplicates.
    for (const LanguageDefinition& definition : supportedLanguages)
        if (!languageDefinitionBySystemLanguage.emplace(definition.systemLanguage, definition).second)
            engine::LogWarning("Language : a second definition of one system language is ignored : " +
                               definition.languageCode);
    // Set before any selection, so listeners of the change event already get the right fallback
    // language.
    Localisation::SetDefaultLanguageCode(DefaultLanguageCode());

    const std::string stored =
        engine::PlayerPrefs::GetString(mc_oSelectedLanguageCodeSaveKey, mc_oUndefinedLanguageCode);
    if (stored == mc_oUndefinedLanguageCode) {
        SelectLanguageCode(InitialLanguageCode());
    } else if (IsSupported(stored)) {
        SelectLanguageCode(stored);
    } else {
        // The unsupported value is not overwritten in the preferences; it counts again if a later
        // list supports it.
        engine::LogWarning("Language : the stored language code " + engine::EscapeForLog(stored, 64) +
                           " is not supported; the default is used");
        SelectLanguageCode(DefaultLanguageCode());
    }
}

void Language::OnDestroy() {
    // An instance that lost the claim in Awake must not clear the reference to the one that holds
    // it.
    if (ms_oInstance.get() == this)
        ms_oInstance.reset();
}

void Language::SetSelectedLanguageCode(const std::string& code) {
    if (!IsSupported(code)) {
        engine::LogError("Language : unsupported language code refused : " + engine::EscapeForLog(code, 64));
        return;
    }
    // Stored even when the code is already selected: confirming the device's language makes it an
    // explicit choice, though no event follows.
    engine::PlayerPrefs::SetString(mc_oSelectedLanguageCodeSaveKey, code);
    SelectLanguageCode(code);
}

std::string Language::DefaultLanguageCode() const {
    for (const LanguageDefinition& definition : supportedLanguages)
        if (definition.systemLanguage == defaultSystemLanguage)
            return definition.languageCode;
    // A list without the default system language: its first entry, else the library default.
    return supportedLanguages.empty() ? Localisation::defaultLanguageCode : supportedLanguages.front().languageCode;
}

std::string Language::InitialLanguageCode() const {
    engine::SystemLanguage device = engine::Application::systemLanguage();
    if (engine::Application::isEditor() && overrideSystemLanguageInEditor)
        device = editorOverrideSystemLanguage;
    // A device language without a definition gets the default code.
    auto found = languageDefinitionBySystemLanguage.find(device);
    return found == languageDefinitionBySystemLanguage.end() ? DefaultLanguageCode() : found->second.languageCode;
}

bool Language::IsSupported(const std::string& code) const {
    return std::any_of(supportedLanguages.begin(), supportedLanguages.end(),
                       [&](const LanguageDefinition& definition) { return definition.languageCode == code; });
}

void Language::SelectLanguageCode(const std::string& code) {
    if (code == selectedLanguageCode)
        return;
    // Both copies of the code change before the event, so a listener that calls GetString reads
    // the new language.
    selectedLanguageCode = code;
    Localisation::SetSelectedLanguageCode(code);
    if (onLanguageChange.ListenerCount() > 0)
        onLanguageChange.Raise();
}

} // namespace UniLocalisation
