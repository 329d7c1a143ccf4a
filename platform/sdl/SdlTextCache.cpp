/*
 * Renders strings to textures with SDL_ttf and measures them with the same fonts, so layout and
 * drawing agree. LoadFonts must succeed first; until then Measure gives zero and Get an empty run.
 * Both round the size to whole pixels, cap it, and make up for the cap with a scale factor. Fonts
 * are opened on first use and kept until destruction, while rendered runs are dropped by EndFrame
 * once unused for long enough.
 */
#include "platform/sdl/SdlTextCache.h"

#include "engine/core/Log.h"
#include "engine/render/FontMetrics.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

// Indexed by the number of a FontStyle, so the order must match that enum.
constexpr const char* FACE_FILES[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                       "DejaVuSans-BoldOblique.ttf"};

int StyleIndex(FontStyle style) {
    return static_cast<int>(style);
}

// The text comes last, so a '|' inside it cannot be mistaken for a separator. "Hi" at 16 px, style
// 1, alignment 0, wrapped at 200 gives "16|1|0|200|Hi".
std::string RunKey(const std::string& text, int pixels, FontStyle style, TextAlignment alignment, int wrapWidth) {
    return std::to_string(pixels) + '|' + std::to_string(StyleIndex(style)) + '|' +
           std::to_string(static_cast<int>(alignment)) + '|' + std::to_string(wrapWidth) + '|' + text;
}

} // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer(renderer) {}

SdlTextCache::~SdlTextCache() {
    // The textures belong to the renderer, which must still exist here. Fonts are closed before
    // TTF_Quit, which is called only if this cache started the library.
    for (auto& [key, entry] : runs)
        SDL_DestroyTexture(entry.run.texture);
    for (auto& [key, font] : fonts)
        TTF_CloseFont(font);
    if (startedTtf)
        TTF_Quit();
}

bool SdlTextCache::LoadFonts(const std::string& folder, std::string& error) {
    if (!startedTtf) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
            return false;
        }
        startedTtf = true;
    }
    for (int i = 0; i < 4; ++i) {
        std::filesystem::path path = std::filesystem::path(folder) / FACE_FILES[i];
        // With an error code, exists reports false on a file system error instead of throwing.
        std::error_code ignored;
        // A missing styled face falls back to the regular one with a synthetic style.
        facePaths[i] = std::filesystem::exists(path, ignored) ? path.string() : std::string();
    }
    if (facePaths[0].empty()) {
        error = "font '" + (std::filesystem::path(folder) / FACE_FILES[0]).string() + "' not found";
        return false;
    }
    // Opening one size proves that the file is a usable font; it stays cached for later.
    loaded = Font(FontStyle::Normal, 16) != nullptr;
    if (!loaded)
        error = std::string("cannot open font '") + facePaths[0] + "': " + TTF_GetError();
    return loaded;
}

int SdlTextCache::Pixels(float fontSize) {
    // 13.5 becomes 14 and 0.2 becomes 1, as a font cannot be opened at 0 pixels.
    return std::clamp(static_cast<int>(std::lround(fontSize)), 1, MAX_FONT_PIXELS);
}

TTF_Font* SdlTextCache::Font(FontStyle style, int pixels) {
    auto key = std::make_pair(StyleIndex(style), pixels);
    if (auto it = fonts.find(key); it != fonts.end())
        return it->second;
    int face = StyleIndex(style);
    bool synthetic = facePaths[face].empty();
    TTF_Font* font = TTF_OpenFont((synthetic ? facePaths[0] : facePaths[face]).c_str(), pixels);
    // A failure is not cached, so the next request for this style and size tries again.
    if (!font) {
        LogError(Str("Cannot open font at ", pixels, " px: ", TTF_GetError()));
        return nullptr;
    }
    if (synthetic) {
        // The regular face stands in, so bold and italic are both added for BoldAndItalic, and
        // neither for Normal.
        int flags = (style == FontStyle::Bold || style == FontStyle::BoldAndItalic ? TTF_STYLE_BOLD : 0) |
                    (style == FontStyle::Italic || style == FontStyle::BoldAndItalic ? TTF_STYLE_ITALIC : 0);
        TTF_SetFontStyle(font, flags);
    }
    fonts[key] = font;
    return font;
}

void SdlTextCache::InstallFontMetrics() {
    // The measurer captures this cache, so UninstallFontMetrics has to run before the cache is
    // destroyed.
    FontMetrics::SetMeasurer(
        [this](const std::string& text, float size, FontStyle style) { return Measure(text, size, style); });
}

void SdlTextCache::UninstallFontMetrics() {
    FontMetrics::SetMeasurer({});
}

Vector2 SdlTextCache::Measure(const std::string& text, float fontSize, FontStyle style) {
    if (!loaded || fontSize <= 0.0f)
        return {0.0f, 0.0f};
    int pixels = Pixels(fontSize);
    TTF_Font* font = Font(style, pixels);
    if (!font)
        return {0.0f, 0.0f};
    // Above the cap the font is measured at the cap and stretched: a size twice the cap gives a
    // scale of 2.
    float scale = fontSize > MAX_FONT_PIXELS ? fontSize / MAX_FONT_PIXELS : 1.0f;
    int widest = 0, lines = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0, h = 0;
        // An empty line adds no width but still counts as a line. "a\n" has two lines and an empty
        // string one, so even empty text has a height.
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        ++lines;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Only the steps between lines use the line skip: three lines with a height of 20 and a skip
    // of 18 make 20 + 2 * 18 = 56.
    float height = static_cast<float>(TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font));
    return {static_cast<float>(widest) * scale, height * scale};
}

SdlTextCache::Run SdlTextCache::Get(const std::string& text, float fontSize, FontStyle style, TextAlignment alignment,
                                    int wrapWidth) {
    if (!loaded || text.empty() || fontSize <= 0.0f)
        return {};
    int pixels = Pixels(fontSize);
    float scale = fontSize > MAX_FONT_PIXELS ? fontSize / MAX_FONT_PIXELS : 1.0f;
    // The wrap width is converted to the texture's own pixels: 300 at scale 2 wraps at 150.
    // SDL_ttf takes 0 as "break only at newlines", so a narrow width is kept at 1 or more.
    int textureWrap = wrapWidth > 0 ? std::max(1, static_cast<int>(static_cast<float>(wrapWidth) / scale)) : 0;
    std::string key = RunKey(text, pixels, style, alignment, textureWrap);
    if (auto it = runs.find(key); it != runs.end()) {
        it->second.lastUsed = frame;
        // The texture in a run stays owned by the cache; callers must not destroy it or keep it
        // across EndFrame.
        return it->second.run;
    }
    TTF_Font* font = Font(style, pixels);
    if (!font)
        return {};
    // Alignment is a setting of the shared font, so it is set again before each rendering.
    TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_LEFT);
    // Drawn in white because the key holds no colour: white multiplied by a colour gives that
    // colour, so one texture can serve them all.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, textureWrap);
    if (!surface) {
        // Text of only line breaks has nothing to draw; anything else is worth a line.
        if (text.find_first_not_of('\n') != std::string::npos)
            LogError(Str("Cannot draw text '", text, "': ", TTF_GetError()));
        return {};
    }
    Run run;
    run.texture = SDL_CreateTextureFromSurface(renderer, surface);
    run.width = surface->w;
    run.height = surface->h;
    run.scale = scale;
    SDL_FreeSurface(surface);
    // Nothing is cached on failure, so the next call renders the text again.
    if (!run.texture)
        return {};
    SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    runs[key] = Entry{run, frame};
    return run;
}

void SdlTextCache::EndFrame() {
    ++frame;
    for (auto it = runs.begin(); it != runs.end();) {
        // The frame has already advanced, so a run used just now has an age of 1.
        if (frame - it->second.lastUsed > KEEP_FRAMES) {
            SDL_DestroyTexture(it->second.run.texture);
            it = runs.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
