#pragma once
// Lays out rich text with inline sprites: the engine's text tags (<color>,
// <b>, <i>, <size>, see TextLayout) plus <sprite=N>, drawn from a sprite
// asset as a glyph one font size tall. A sprite tag whose number the asset
// lacks (or with no asset) shows as written. Lines break at '\n' and, with a
// width, at spaces. Sizes are in font units (a run of size 10 is 10 high).
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/FontStyle.h"

#include <string>
#include <vector>

namespace engine {

struct SpriteAsset;

struct RichItem {
    std::string text; // empty for a sprite
    int sprite = -1;  // the asset's index, or -1 for text
    Color color;
    FontStyle style = FontStyle::Normal;
    float size = 0.0f;
    // From the top left of the line (Lay) or of the box (Arrange), y down.
    Rect rect;
};

struct RichLine {
    std::vector<RichItem> items;
    float width = 0.0f;
    float height = 0.0f;
};

class RichTextLayout {
public:
    struct Settings {
        Color color = Color::white();
        FontStyle style = FontStyle::Normal;
        float size = 10.0f;
        bool richText = true;
        // 0: break at '\n' only.
        float maxWidth = 0.0f;
        float lineSpacing = 1.0f;
        const SpriteAsset* sprites = nullptr;
    };

    static std::vector<RichLine> Lay(const std::string& text, const Settings& settings);

    // Places the lines in a box of `boxSize`: each line shifted by `lineAlign`
    // of its spare width (0 left, 0.5 centre, 1 right), the block by
    // `blockAlign` of the spare height (0 top, 1 bottom).
    static std::vector<RichItem> Arrange(const std::vector<RichLine>& lines, Vector2 boxSize, float lineAlign,
                                         float blockAlign);

    // The widest line and the summed line heights.
    static Vector2 Size(const std::vector<RichLine>& lines);
    // The text shown, without tags; sprites leave nothing; lines joined by '\n'.
    static std::string Plain(const std::vector<RichLine>& lines);
};

} // namespace engine
