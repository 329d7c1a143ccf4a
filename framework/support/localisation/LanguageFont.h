#pragma once
// The font a language uses in place of a reference font.
#include "framework/support/localisation/ETextCase.h"

#include "engine/render/FontStyle.h"

#include <string>

namespace UniLocalisation {

struct LanguageFont {
    std::string font;
    float characterScaleOffset = 0.0f;
    ETextCase textCase = ETextCase::Free;
    engine::FontStyle fontStyle = engine::FontStyle::Normal;
};

} // namespace UniLocalisation
