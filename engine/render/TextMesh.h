#pragma once
// Text in the world: the font size is characterSize x 0.1 x fontSize units
// (fontSize 0 means 13) times the object's scale; `anchor` places the block
// around the object's position, `alignment` lines up its lines. Drawn
// upright (the object's rotation is not applied).
#include "engine/core/Color.h"
#include "engine/render/FontStyle.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

#include <string>

namespace engine {

class TextMesh : public Renderer {
public:
    static constexpr int DEFAULT_FONT_SIZE = 13;

    TextMesh() = default;
    TextMesh(const TextMesh& other) = default;

    std::string text;
    Color color = Color::white();
    float characterSize = 1.0f;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1.0f;
    bool richText = true;
    std::string font;

    // The font size in units, before the object's scale.
    float FontSizeUnits() const;
    Bounds bounds() const override;
    void Draw(RenderContext& context) override;
};

} // namespace engine
