#pragma once
// Fills its text mesh with prefix + the localised text + suffix on creation,
// then applies the font localisation. It does not follow later language
// changes by itself.
#include "framework/support/localisation/LocalisedString.h"
#include "framework/support/localisation/TextMeshFontParameters.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace UniLocalisation {

class LocalisedTextMesh : public engine::Behaviour {
public:
    LocalisedTextMesh() { SetReceivesFrameCallbacks(false); }

    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    bool forceUpper = false;

    void Awake() override;

private:
    engine::Ref<engine::TextMesh> textMesh;
    TextMeshFontParameters initialTextMeshFontParameters;
};

} // namespace UniLocalisation
