#pragma once
// Applies the font localisation to its text mesh on creation and on request.
#include "framework/support/localisation/TextMeshFontParameters.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace UniLocalisation {

class LocalisedTextMeshFont : public engine::Behaviour {
public:
    LocalisedTextMeshFont() { SetReceivesFrameCallbacks(false); }

    void UpdateFont();
    void Awake() override;

private:
    engine::Ref<engine::TextMesh> textMesh;
    TextMeshFontParameters initialTextMeshFontParameters;
};

} // namespace UniLocalisation
