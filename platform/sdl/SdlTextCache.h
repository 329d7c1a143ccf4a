#pragma once
// Text through SDL2_ttf: one open font per style and pixel size, and one
// white texture per distinct text run (tinted when drawn), dropped once it
// has gone unused for a while. Also answers FontMetrics, so layout uses the
// sizes the text is drawn at.
#include "engine/core/Vector2.h"
#include "engine/render/FontStyle.h"
#include "engine/render/TextAnchor.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlTextCache {
public:
    static constexpr const char* FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";
    // Larger runs are drawn from a texture of this size, scaled.
    static constexpr int MAX_FONT_PIXELS = 256;
    // Textures unused for this many frames are released.
    static constexpr int KEEP_FRAMES = 120;

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Opens DejaVu Sans (and its bold and oblique faces when present); false
    // with `error` when the regular face cannot be read.
    bool LoadFonts(const std::string& folder, std::string& error);
    bool HasFont() const { return loaded; }

    // Makes FontMetrics measure with this cache until uninstalled.
    void InstallFontMetrics();
    void UninstallFontMetrics();

    // Pixel size of a text ('\n' breaks lines) at a font size in pixels.
    Vector2 Measure(const std::string& text, float fontSize, FontStyle style);

    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0; // texture pixels
        int height = 0;
        float scale = 1.0f; // draw size = texture size * scale
    };
    // The run's white texture; `wrapWidth` > 0 breaks lines at that width.
    // Null texture for empty text or without a font.
    Run Get(const std::string& text, float fontSize, FontStyle style, TextAlignment alignment, int wrapWidth);

    // Ends a frame: ages the cache and releases old runs.
    void EndFrame();
    std::size_t CachedRuns() const { return runs.size(); }

private:
    struct Entry {
        Run run;
        std::int64_t lastUsed = 0;
    };
    TTF_Font* Font(FontStyle style, int pixels);
    static int Pixels(float fontSize);

    SDL_Renderer* renderer;
    bool loaded = false;
    bool startedTtf = false;
    std::string facePaths[4];
    std::map<std::pair<int, int>, TTF_Font*> fonts; // (style, pixels)
    std::unordered_map<std::string, Entry> runs;
    std::int64_t frame = 0;
};

} // namespace engine
