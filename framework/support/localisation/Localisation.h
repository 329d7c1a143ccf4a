#pragma once
// String lookups by language. Each language's table is every XML text asset
// of the resources folder named by its code (under resourcesFolder), loaded
// on first use and kept for the run. A missing id falls back to the default
// language, then to the id itself.
#include <map>
#include <string>

namespace UniLocalisation {

class Localisation {
public:
    struct LocalisedLanguage {
        std::string languageCode;
        std::map<std::string, std::string> stringById;
        void Load();
    };

    static const std::string defaultLanguageCode; // "en-GB"
    // Where the language folders are, inside the assets.
    static std::string resourcesFolder; // "localisation"

    // The run-time default once one was set, else "en-GB".
    static std::string DefaultLanguageCode();
    static void SetDefaultLanguageCode(const std::string& code);
    // The selected code once one was set, else "en-GB".
    static std::string SelectedLanguageCode();
    static void SetSelectedLanguageCode(const std::string& code);

    static std::string GetString(const std::string& stringId);
    static std::string GetString(const std::string& stringId, const std::string& languageCode);

    // Reverses the characters of each line, keeping the lines in order.
    static std::string FlipString(const std::string& text);
    static std::string Reverse(const std::string& text);

    // A code is a folder name: letters, digits, '-' and '_' only.
    static bool IsWellFormedCode(const std::string& code);
    // Forgets the tables and the selection (a fresh run, in tests).
    static void Reset();

private:
    static LocalisedLanguage& Table(const std::string& code);

    static bool defaultLanguageCodeOverrided;
    static std::string overridedDefaultLanguageCode;
    static bool languageCodeSelected;
    static std::string selectedLanguageCode;
    static std::map<std::string, LocalisedLanguage> languageByLanguageCode;
};

} // namespace UniLocalisation
