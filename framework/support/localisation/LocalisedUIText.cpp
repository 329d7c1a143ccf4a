/*
 * Composes the UI text once at creation; without a text component it does nothing.
 */
#include "framework/support/localisation/LocalisedUIText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextCase.h"

namespace UniLocalisation {

void LocalisedUIText::Awake() {
    uiText = GetComponent<engine::Text>();
    if (!uiText)
        return;
    // Joined before the case change, so prefix and suffix are converted as well.
    std::string text = prefix + localisedText.Value() + suffixe;
    if (caseMode == ECaseMode::ForceUpperCase)
        text = engine::TextCase::ToUpper(text);
    else if (caseMode == ECaseMode::ForceLowerCase)
        text = engine::TextCase::ToLower(text);
    uiText->SetText(text);
}

} // namespace UniLocalisation
