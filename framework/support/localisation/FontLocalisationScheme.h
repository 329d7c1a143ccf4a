#pragma once
// The ordered fonts of one language; entry i stands in for the reference
// language's entry i.
#include "framework/support/localisation/LanguageFont.h"

#include "engine/core/Behaviour.h"

#include <vector>

namespace UniLocalisation {

class FontLocalisationScheme : public engine::Behaviour {
public:
    FontLocalisationScheme() { SetReceivesFrameCallbacks(false); }
    std::vector<LanguageFont> fonts;
};

} // namespace UniLocalisation
