/*
 * Builds a lookup from reference font to its replacement by pairing the font lists of two
 * languages by position, then applies it to text meshes. Awake indexes the authored schemes by
 * language code and Initialize derives the lookup from them. ApplyFontLocalisation works from the
 * text's initial parameters, so it can be repeated on the same mesh.
 */
#include "framework/support/localisation/FontLocalisation.h"

#include "framework/support/building/ComponentBuilderUtility.h"
#include "framework/support/localisation/Language.h"
#include "framework/support/localisation/TextMeshCase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"

namespace UniLocalisation {

engine::Ref<FontLocalisation> FontLocalisation::instance;

void FontLocalisation::Awake() {
    if (!engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStays))
        return;
    // Comes after the claim, so a refused duplicate is not carried across scenes.
    engine::Object::DontDestroyOnLoad(gameObject());
    // emplace keeps the first scheme for a code and reports a later one as not inserted.
    for (const LanguageFonts& fonts : languageFonts)
        if (!fontSchemeByLanguageCode.emplace(fonts.languageCode, fonts).second)
            engine::LogWarning("FontLocalisation : a second font scheme for " + fonts.languageCode + " is ignored");
    Initialize();
}

void FontLocalisation::OnDestroy() {
    if (instance.get() == this)
        instance.reset();
}

void FontLocalisation::Initialize() {
    // Emptied first because emplace would keep the old pairs when this runs again. Pointers handed
    // out by Find earlier dangle from here on. If the reference scheme is missing, the map stays
    // empty and texts are left alone.
    referenceFontToCurrentLanguageFont.clear();
    auto schemeOf = [this](const std::string& code) -> const std::vector<LanguageFont>* {
        auto found = fontSchemeByLanguageCode.find(code);
        return found == fontSchemeByLanguageCode.end() ? nullptr : found->second.Fonts();
    };
    const std::vector<LanguageFont>* reference = schemeOf(referenceLanguageCode);
    if (!reference) {
        engine::LogError("FontLocalisation : no font scheme for the reference language " + referenceLanguageCode +
                         "; fonts stay as authored");
        return;
    }
    // The choice falls from the selected language to the "fallback" scheme, then to the reference
    // itself.
    const std::vector<LanguageFont>* current =
        Language::Instance() ? schemeOf(Language::Instance()->SelectedLanguageCode()) : nullptr;
    if (!current)
        current = schemeOf("fallback");
    if (!current)
        current = reference;
    // With 3 reference fonts and 2 current ones, indices 0 and 1 are replaced and index 2 maps to
    // its own reference entry.
    for (std::size_t i = 0; i < reference->size(); ++i)
        referenceFontToCurrentLanguageFont.emplace((*reference)[i].font,
                                                   i < current->size() ? (*current)[i] : (*reference)[i]);
}

const LanguageFont* FontLocalisation::Find(const std::string& referenceFont) const {
    auto found = referenceFontToCurrentLanguageFont.find(referenceFont);
    return found == referenceFontToCurrentLanguageFont.end() ? nullptr : &found->second;
}

void FontLocalisation::ApplyFontLocalisation(engine::TextMesh* textMesh, const TextMeshFontParameters& initial) {
    FontLocalisation* fonts = Instance();
    if (!fonts || !Language::Instance() || !textMesh)
        return;
    // Looked up by the initial font, since textMesh->font may already hold a replacement that is
    // no key in the map.
    const LanguageFont* entry = fonts->Find(initial.font);
    if (!entry)
        return;
    textMesh->font = entry->font;
    if (entry->fontMaterial)
        textMesh->SetSharedMaterial(entry->fontMaterial);
    // Scaling the initial size keeps repeated calls from compounding: size 2 with offset 0.25
    // gives 2.5 each time.
    textMesh->characterSize = initial.characterSize * (1.0f + entry->characterScaleOffset);
    textMesh->fontStyle = entry->fontStyle;
    UniEditor::ComponentBuilderUtility::GetOrAddComponent<TextMeshCase>(textMesh)->textCase = entry->textCase;
}

} // namespace UniLocalisation
