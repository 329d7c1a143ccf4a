#pragma once
// Fills its UI text with prefix + the localised text + suffix on creation,
// in the chosen case.
#include "framework/support/localisation/LocalisedString.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace UniLocalisation {

enum class ECaseMode { None = 0, ForceUpperCase = 1, ForceLowerCase = 2 };

class LocalisedUIText : public engine::Behaviour {
public:
    LocalisedUIText() { SetReceivesFrameCallbacks(false); }

    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    ECaseMode caseMode = ECaseMode::None;

    void Awake() override;

private:
    engine::Ref<engine::Text> uiText;
};

} // namespace UniLocalisation
