/*
 * Composes the mesh's text once at creation and then localises its font, starting from the
 * recorded authored parameters.
 */
#include "framework/support/localisation/LocalisedTextMesh.h"

#include "framework/support/localisation/FontLocalisation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextCase.h"

namespace UniLocalisation {

void LocalisedTextMesh::Awake() {
    textMesh = GetComponent<engine::TextMesh>();
    if (!textMesh)
        return;
    // Recorded before ApplyFontLocalisation, while the mesh still has its authored font and size.
    initialTextMeshFontParameters.CopyFrom(*textMesh);
    const std::string text = prefix + localisedText.Value() + suffixe;
    // Upper case covers the prefix and suffix too.
    textMesh->text = forceUpper ? engine::TextCase::ToUpper(text) : text;
    FontLocalisation::ApplyFontLocalisation(textMesh.get(), initialTextMeshFontParameters);
}

} // namespace UniLocalisation
