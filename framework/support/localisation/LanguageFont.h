#pragma once
// The font a language uses in place of a reference font.
#include "framework/support/localisation/ETextCase.h"

#include "engine/render/FontStyle.h"
#include "engine/render/Material.h"

#include <memory>

#include <string>

namespace UniLocalisation {

struct LanguageFont {
    std::string font;
    float characterScaleOffset = 0.0f;
    ETextCase textCase = ETextCase::Free;
    engine::FontStyle fontStyle = engine::FontStyle::Normal;
    // The material the font draws with; a text mesh given the font takes it
    // as its renderer's shared material (a font without one leaves it).
    std::shared_ptr<engine::Material> fontMaterial;
};

} // namespace UniLocalisation
