#pragma once
// One supported language: the device language it answers and its code.
#include "engine/core/Application.h"

#include <string>

namespace UniLocalisation {

struct LanguageDefinition {
    engine::SystemLanguage systemLanguage = engine::SystemLanguage::English;
    std::string languageCode;
    bool rightToLeft = false;
    bool flip = false;

    LanguageDefinition() = default;
    LanguageDefinition(engine::SystemLanguage language, std::string code)
        : systemLanguage(language), languageCode(std::move(code)) {}
};

} // namespace UniLocalisation
