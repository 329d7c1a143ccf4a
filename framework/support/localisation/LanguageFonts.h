/*
 * Pairs a language code with the font scheme that serves it, and exposes that scheme's list
 * without copying it.
 */
#pragma once
#include "framework/support/localisation/FontLocalisationScheme.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace UniLocalisation {

struct LanguageFonts {
    std::string languageCode;
    engine::Ref<FontLocalisationScheme> fontLocalisationScheme;

    // Null means no scheme; a scheme without fonts gives an empty list. The pointer refers into
    // the scheme, so don't keep it beyond the scheme's life.
    const std::vector<LanguageFont>* Fonts() const {
        return fontLocalisationScheme ? &fontLocalisationScheme->fonts : nullptr;
    }
};

} // namespace UniLocalisation
