#pragma once
// A UI label with rich text and inline sprites (<sprite=N> from
// `spriteAsset`, see RichTextLayout), aligned in its rect. Colour and alpha
// come from the Graphic (so alpha tweens and canvas groups apply); sprites
// are drawn white with the text's alpha.
#include "engine/lib/RichTextLayout.h"
#include "engine/lib/SpriteAsset.h"
#include "engine/render/FontStyle.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class RichText : public Graphic {
public:
    RichText() = default;
    RichText(const RichText& other) = default;

    std::string text;
    float fontSize = 36.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // Off: one line per '\n', running past the rect.
    bool wordWrap = true;
    float lineSpacing = 1.0f;
    std::shared_ptr<SpriteAsset> spriteAsset;
    std::string font;

    // The items as shown, in the rect's local units (x right, y down from the
    // rect's top left).
    std::vector<RichItem> Items() const;
    // The text without tags; sprites leave nothing.
    std::string ShownText() const;

    void Draw(UiDrawContext& context) const override;

private:
    std::vector<RichLine> Lines() const;
};

} // namespace engine
