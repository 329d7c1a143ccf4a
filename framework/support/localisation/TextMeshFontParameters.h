#pragma once
// A text mesh's font as authored, recorded once so that applying the font
// localisation again gives the same result.
#include "engine/render/TextMesh.h"

#include <string>

namespace UniLocalisation {

struct TextMeshFontParameters {
    std::string font;
    float characterSize = 1.0f;

    void CopyFrom(const engine::TextMesh& textMesh) {
        font = textMesh.font;
        characterSize = textMesh.characterSize;
    }
};

} // namespace UniLocalisation
