/*
 * Records the mesh's authored font at creation, then localises the font from that record, both at
 * once and whenever UpdateFont is called.
 */
#include "framework/support/localisation/LocalisedTextMeshFont.h"

#include "framework/support/localisation/FontLocalisation.h"

#include "engine/core/GameObject.h"

namespace UniLocalisation {

void LocalisedTextMeshFont::Awake() {
    textMesh = GetComponent<engine::TextMesh>();
    if (!textMesh)
        return;
    initialTextMeshFontParameters.CopyFrom(*textMesh);
    UpdateFont();
}

void LocalisedTextMeshFont::UpdateFont() {
    // Starts from the record, not the mesh's current values, so repeated calls don't build on each
    // other.
    FontLocalisation::ApplyFontLocalisation(textMesh.get(), initialTextMeshFontParameters);
}

} // namespace UniLocalisation
