/*
 * Resolves string ids to text through per-language tables that are parsed from XML the first time
 * a language is asked for. GetString asks Table for the language, then for the default language,
 * and finally returns the id. Table caches what Load produced, including an empty result, so a
 * language is not read again until Reset. All state is static and shared by every caller, and
 * nothing here locks it. FlipString and Reverse are separate text helpers that use none of that
 * state.
 */
#include "framework/support/localisation/Localisation.h"

#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/lib/XmlUtility.h"
#include "engine/services/Resources.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace UniLocalisation {
namespace {
// Every "String" element at any depth, in document order.
std::vector<pugi::xml_node> StringElements(const pugi::xml_node& root) {
    std::vector<pugi::xml_node> found;
    // An explicit stack instead of recursion, so deep nesting does not use up the call stack here.
    std::vector<pugi::xml_node> pending{root};
    while (!pending.empty()) {
        pugi::xml_node node = pending.back();
        pending.pop_back();
        if (node.type() == pugi::node_element && std::string_view(node.name()) == "String")
            found.push_back(node);
        std::vector<pugi::xml_node> children;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            children.push_back(child);
        // Pushed in reverse so that the first child is popped first. For children A and B the
        // stack holds B, A; A and all its descendants are visited before B, which gives document
        // order.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return found;
}
} // namespace

const std::string Localisation::defaultLanguageCode = "en-GB";
std::string Localisation::resourcesFolder = "localisation";
bool Localisation::defaultLanguageCodeOverrided = false;
std::string Localisation::overridedDefaultLanguageCode;
bool Localisation::languageCodeSelected = false;
std::string Localisation::selectedLanguageCode;
std::map<std::string, Localisation::LocalisedLanguage> Localisation::languageByLanguageCode;

std::string Localisation::DefaultLanguageCode() {
    return defaultLanguageCodeOverrided ? overridedDefaultLanguageCode : defaultLanguageCode;
}

void Localisation::SetDefaultLanguageCode(const std::string& code) {
    overridedDefaultLanguageCode = code;
    defaultLanguageCodeOverrided = true;
}

std::string Localisation::SelectedLanguageCode() {
    return languageCodeSelected ? selectedLanguageCode : defaultLanguageCode;
}

void Localisation::SetSelectedLanguageCode(const std::string& code) {
    selectedLanguageCode = code;
    languageCodeSelected = true;
}

std::string Localisation::GetString(const std::string& stringId) {
    return GetString(stringId, SelectedLanguageCode());
}

// With language "fr" and default "en", an id absent from "fr" is sought in "en", and if absent
// there too comes back unchanged. An entry with empty text counts as found and does not fall back.
std::string Localisation::GetString(const std::string& stringId, const std::string& languageCode) {
    const LocalisedLanguage& table = Table(languageCode);
    if (auto found = table.stringById.find(stringId); found != table.stringById.end())
        return found->second;
    const std::string fallbackCode = DefaultLanguageCode();
    if (languageCode != fallbackCode) {
        // The reference in table stays valid if this call adds a language, because std::map
        // insertion does not move existing elements.
        const LocalisedLanguage& fallback = Table(fallbackCode);
        if (auto found = fallback.stringById.find(stringId); found != fallback.stringById.end())
            return found->second;
    }
    return stringId;
}

Localisation::LocalisedLanguage& Localisation::Table(const std::string& code) {
    auto found = languageByLanguageCode.find(code);
    if (found != languageByLanguageCode.end())
        return found->second;
    // The entry exists before loading, so a language whose load fails stays cached as an empty
    // table, and its errors are not logged again at each lookup.
    LocalisedLanguage& language = languageByLanguageCode[code];
    // Load builds the folder path from this field, so it must be set first.
    language.languageCode = code;
    language.Load();
    return language;
}

void Localisation::LocalisedLanguage::Load() {
    stringById.clear();
    // The code becomes part of a resource path, so it is checked before any asset is requested.
    if (!IsWellFormedCode(languageCode)) {
        engine::LogError("Localisation : the language code " + engine::EscapeForLog(languageCode, 64) +
                         " is not a folder name; its table stays empty");
        return;
    }
    for (const auto& asset : engine::Resources::LoadAll(resourcesFolder + "/" + languageCode)) {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(asset->text().data(), asset->text().size());
        if (!parsed) {
            engine::LogError("Error parsing : " + asset->name() + "Msg : " + parsed.description());
            // One unreadable asset costs only its own strings; the remaining assets still load.
            continue;
        }
        try {
            for (const pugi::xml_node& node : StringElements(document)) {
                const pugi::xml_attribute id = node.attribute("id");
                // The exception ends this asset at the faulty element. Strings already added from
                // it stay in the table, and the outer loop goes on to the next asset.
                if (!id)
                    throw std::runtime_error("a String element has no id attribute");
                const std::string text = engine::XmlUtility::InnerText(node);
                // The first text for an id wins, within one asset and across the assets of the
                // language, so the order LoadAll returns them in matters.
                auto [entry, added] = stringById.emplace(id.value(), text);
                if (!added)
                    engine::LogError("The translation for " + std::string(id.value()) + " in " + languageCode +
                                     " Already exist : " + entry->second + "\nThe new translation : " + text +
                                     " will be ignored.");
            }
        } catch (const std::exception& failure) {
            engine::LogError("Error parsing : " + asset->name() + "Msg : " + failure.what());
        }
    }
}

// "ab\ncd" becomes "ba\ndc". A trailing newline is kept, since the last pass then reverses an
// empty piece; empty text gives empty text.
std::string Localisation::FlipString(const std::string& text) {
    std::string flipped;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        flipped += Reverse(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        flipped += '\n';
        start = end + 1;
    }
    return flipped;
}

std::string Localisation::Reverse(const std::string& text) {
    // By code point, so multi-byte characters stay whole.
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        // UTF-8 continuation bytes have the top bits 10, which the mask 0xC0 isolates as 0x80. In
        // the bytes 61 C3 A9, 61 stands alone and C3 takes A9 with it, so the result is C3 A9 61.
        // Combining marks are separate code points and end up before their base character.
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    std::string reversed;
    for (auto it = characters.rbegin(); it != characters.rend(); ++it)
        reversed += *it;
    return reversed;
}

// Accepts 1 to 32 ASCII characters. Dots and slashes are refused, so a code stays a single folder
// name and cannot form a longer path.
bool Localisation::IsWellFormedCode(const std::string& code) {
    return !code.empty() && code.size() <= 32 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Destroys the tables, so references obtained from Table end here. resourcesFolder keeps its
// current value.
void Localisation::Reset() {
    defaultLanguageCodeOverrided = false;
    overridedDefaultLanguageCode.clear();
    languageCodeSelected = false;
    selectedLanguageCode.clear();
    languageByLanguageCode.clear();
}

} // namespace UniLocalisation
