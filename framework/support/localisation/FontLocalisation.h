#pragma once
// Maps each font of the reference language to the font (size offset, style,
// letter case) of the selected language. Kept across scenes; create it after
// the Language.
#include "framework/support/localisation/LanguageFont.h"
#include "framework/support/localisation/LanguageFonts.h"
#include "framework/support/localisation/TextMeshFontParameters.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

#include <map>
#include <string>
#include <vector>

namespace UniLocalisation {

class FontLocalisation : public engine::Behaviour {
public:
    std::string referenceLanguageCode = "en";
    std::vector<LanguageFonts> languageFonts;

    static FontLocalisation* Instance() { return instance.get(); }

    // Nothing unless both a FontLocalisation and a Language exist.
    static void ApplyFontLocalisation(engine::TextMesh* textMesh, const TextMeshFontParameters& initial);
    void Initialize();
    // The font that stands in for a reference font (null when unmapped).
    const LanguageFont* Find(const std::string& referenceFont) const;

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<FontLocalisation> instance;
    std::map<std::string, LanguageFonts> fontSchemeByLanguageCode;
    std::map<std::string, LanguageFont> referenceFontToCurrentLanguageFont;
};

} // namespace UniLocalisation
