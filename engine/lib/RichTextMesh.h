#pragma once
// Rich text with inline sprites in the world (speech bubbles, road tags),
// drawn by cameras and sorted like any renderer (sortingOrder). The font
// size is fontSize x 0.1 units times the object's scale; `anchor` places the
// block around the object's position and `alignment` lines up its lines.
// Drawn upright. Sprites are drawn white with the text's alpha.
#include "engine/core/Color.h"
#include "engine/lib/RichTextLayout.h"
#include "engine/lib/SpriteAsset.h"
#include "engine/render/FontStyle.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class RichTextMesh : public Renderer {
public:
    RichTextMesh() = default;
    RichTextMesh(const RichTextMesh& other) = default;

    std::string text;
    Color color = Color::white();
    float fontSize = 10.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1.0f;
    bool richText = true;
    std::shared_ptr<SpriteAsset> spriteAsset;
    std::string font;

    // The items as shown, in font units, y down from the block's top left.
    std::vector<RichItem> Items() const;
    std::string ShownText() const;

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

private:
    std::vector<RichLine> Lines() const;
    // World units per font unit.
    float UnitScale() const;
};

} // namespace engine
