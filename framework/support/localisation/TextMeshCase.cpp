/*
 * Rewrites the mesh's text in the chosen case, whatever other code has put there.
 */
#include "framework/support/localisation/TextMeshCase.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextCase.h"

namespace UniLocalisation {

void TextMeshCase::Awake() {
    textMesh = GetComponent<engine::TextMesh>();
}

// Converting twice changes nothing more. The earlier casing is not kept, so switching to Free does
// not restore it.
void TextMeshCase::ApplyConstraint() {
    if (!textMesh)
        return;
    if (textCase == ETextCase::UpperCase)
        textMesh->text = engine::TextCase::ToUpper(textMesh->text);
    else if (textCase == ETextCase::LowerCase)
        textMesh->text = engine::TextCase::ToLower(textMesh->text);
}

} // namespace UniLocalisation
