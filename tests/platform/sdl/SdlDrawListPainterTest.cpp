/*
 * Paints the same draw list along different routes and compares the resulting pixels. Paint
 * renders a list on a new software renderer, with the quad path on or off and with or without
 * direct access to the surface, and returns the pixels. The first test takes the triangle route as
 * the reference for a table of upright quads and also checks how many quads took the short route.
 * The second checks texture coordinates outside 0 to 1 against known colours, with the quad path
 * on and off.
 */
#include "platform/sdl/SdlDrawListPainter.h"

#include "engine/render/Texture2D.h"
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

using engine::Color32;
using engine::Vector2;

constexpr int WIDTH = 64;
constexpr int HEIGHT = 48;

// A 4 x 4 texture of distinct texels, some of them translucent.
std::shared_ptr<engine::Texture2D> Pattern(engine::FilterMode filter, bool translucent, bool uniform) {
    auto texture = engine::Texture2D::Create(4, 4, {200, 180, 160, 255});
    texture->filterMode = filter;
    // The uniform texture keeps the fill colour given to Create, so filtering between its texels
    // cannot change the colour.
    if (uniform)
        return texture;
    // Red tells the column (10, 70, 130, 190) and green the row (20, 80, 140, 200), so a shifted
    // or mirrored lookup changes the colour. When translucent, the six texels whose x + y is 0, 3
    // or 6 get alpha 90.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel32(x, y,
                                {static_cast<std::uint8_t>(60 * x + 10), static_cast<std::uint8_t>(60 * y + 20),
                                 static_cast<std::uint8_t>((x + y) % 2 ? 240 : 30),
                                 static_cast<std::uint8_t>(translucent && (x + y) % 3 == 0 ? 90 : 255)});
    texture->Apply();
    return texture;
}

// One upright quad and how to draw it. A mirrored texture is expressed by a uvTopLeft coordinate
// larger than its partner in uvBottomRight. otherDiagonal builds the two triangles by hand instead
// of through AddQuad. uniformTexture has a default, so just the case that needs it names it.
struct QuadCase {
    const char* name;
    float left, top, right, bottom;
    Color32 color;
    bool textured;
    engine::FilterMode filter;
    bool translucentTexture;
    Vector2 uvTopLeft, uvBottomRight;
    bool clipped;
    bool otherDiagonal;
    bool uniformTexture = false;
};

// Paints `list` on a fresh software renderer, with or without the quad path;
// `direct`: the painter may write opaque quads into the surface itself.
std::vector<Uint32> Paint(const engine::DrawList& list, bool fast, std::size_t* copies = nullptr, bool direct = false) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<Uint32> pixels;
    {
        // The inner scope ends the painter and the text cache before the renderer they were given
        // is destroyed.
        engine::SdlTextCache text(renderer);
        engine::SdlDrawListPainter painter(renderer, text, direct ? surface : nullptr);
        painter.SetQuadFastPath(fast);
        painter.Paint(list);
        // SDL may queue drawing commands; without the flush the surface could be read before they
        // have run.
        SDL_RenderFlush(renderer);
        if (copies)
            *copies = painter.CachedCopies();
        // The pitch is in bytes and may include padding, so rows are copied one by one; the result
        // is packed, with pixel (x, y) at y * WIDTH + x.
        const Uint32* row = static_cast<const Uint32*>(surface->pixels);
        for (int y = 0; y < HEIGHT; ++y)
            pixels.insert(pixels.end(), row + y * surface->pitch / 4, row + y * surface->pitch / 4 + WIDTH);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
}

// Largest gap in a single channel, alpha included, not a sum: 0xff102030 against 0xff122030 gives
// 2. The casts to int keep the subtraction from wrapping below zero.
int Difference(Uint32 a, Uint32 b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    return most;
}

TEST(SdlDrawListPainterTest, UprightQuadsPaintWhatTheTrianglesPaint) {
    using engine::FilterMode;
    const Color32 white{255, 255, 255, 255}, tint{200, 120, 60, 255}, veil{90, 200, 255, 110};
    const QuadCase cases[] = {
        {"flat whole pixels", 8, 6, 40, 30, tint, false, FilterMode::Point, false, {0, 0}, {1, 1}, false, false},
        {"flat fractions",
         8.3f,
         6.5f,
         40.7f,
         30.49f,
         tint,
         false,
         FilterMode::Point,
         false,
         {0, 0},
         {1, 1},
         false,
         false},
        {"flat translucent",
         3.6f,
         2.2f,
         50.5f,
         41.8f,
         veil,
         false,
         FilterMode::Point,
         false,
         {0, 0},
         {1, 1},
         false,
         false},
        {"flat clipped", 2.5f, 1.5f, 60.2f, 44.9f, tint, false, FilterMode::Point, false, {0, 0}, {1, 1}, true, true},
        {"texture scaled up",
         5.0f,
         4.0f,
         29.0f,
         28.0f,
         white,
         true,
         FilterMode::Point,
         false,
         {0, 0},
         {1, 1},
         false,
         false},
        {"texture at fractions, tinted",
         5.37f,
         4.81f,
         41.2f,
         33.6f,
         tint,
         true,
         FilterMode::Point,
         false,
         {0, 0},
         {1, 1},
         false,
         false},
        {"texture translucent and veiled",
         7.5f,
         3.25f,
         37.75f,
         40.1f,
         veil,
         true,
         FilterMode::Point,
         true,
         {0, 0},
         {1, 1},
         false,
         false},
        {"texture flipped, part",
         9.9f,
         2.1f,
         55.3f,
         30.7f,
         white,
         true,
         FilterMode::Point,
         false,
         {0.75f, 0.25f},
         {0.25f, 1.0f},
         false,
         true},
        {"texture part",
         9.9f,
         2.1f,
         55.3f,
         30.7f,
         white,
         true,
         FilterMode::Point,
         false,
         {0.25f, 0.25f},
         {1.0f, 0.75f},
         false,
         false},
        {"flat at negative corner",
         -7.4f,
         -3.6f,
         20.3f,
         18.5f,
         tint,
         false,
         FilterMode::Point,
         false,
         {0, 0},
         {1, 1},
         false,
         false},
        {"texture scaled down",
         20.2f,
         10.6f,
         23.1f,
         13.9f,
         tint,
         true,
         FilterMode::Point,
         false,
         {0, 0},
         {1, 1},
         false,
         false},
        {"texture bilinear",
         4.4f,
         5.5f,
         44.6f,
         37.2f,
         white,
         true,
         FilterMode::Bilinear,
         false,
         {0, 0},
         {1, 1},
         false,
         false},
        {"texture bilinear of one colour",
         4.4f,
         5.5f,
         44.6f,
         37.2f,
         tint,
         true,
         FilterMode::Bilinear,
         false,
         {0, 0},
         {1, 1},
         false,
         false,
         true},
        {"texture clipped", 1.3f, 1.7f, 62.4f, 46.6f, tint, true, FilterMode::Point, true, {0, 0}, {1, 1}, true, false},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DrawList list;
        list.screenWidth = WIDTH;
        list.screenHeight = HEIGHT;
        int view = list.AddView("camera", engine::ViewKind::Camera, engine::Rect(0, 0, WIDTH, HEIGHT));
        list.AddClear(view, engine::Rect(0, 0, WIDTH, HEIGHT), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        // A second quad under the case so blending shows on two colours.
        const Vector2 under[4] = {{0, 20}, {WIDTH, 20}, {WIDTH, HEIGHT}, {0, HEIGHT}};
        list.BeginTriangles(view, "under", engine::Color::white());
        list.AddQuad(under, Color32(250, 240, 10, 255));
        list.EndTriangles();
        std::shared_ptr<engine::Texture2D> texture =
            c.textured ? Pattern(c.filter, c.translucentTexture, c.uniformTexture) : nullptr;
        engine::DrawCommand& command = list.BeginTriangles(view, c.name, engine::Color::white(), texture);
        if (c.clipped) {
            command.hasClip = true;
            // The clip spans x 12.5 to 42.5 and y 9 to 34.5, inside both clipped quads, so its
            // edges decide what shows. The half-pixel edges also make the routes agree on
            // rounding.
            command.clip = engine::Rect(12.5f, 9.0f, 30.0f, 25.5f);
        }
        const Vector2 corners[4] = {{c.left, c.top}, {c.right, c.top}, {c.right, c.bottom}, {c.left, c.bottom}};
        if (c.otherDiagonal) {
            // Same order as the corners: top left, top right, bottom right, bottom left. The two
            // middle entries of each triangle pair below share the edge from corner 1 to corner 3.
            const Vector2 uv[4] = {
                c.uvTopLeft, {c.uvBottomRight.x, c.uvTopLeft.y}, c.uvBottomRight, {c.uvTopLeft.x, c.uvBottomRight.y}};
            for (int i = 0; i < 4; ++i)
                list.AddVertex(corners[i], c.color, uv[i]);
            list.AddTriangle(0, 1, 3);
            list.AddTriangle(3, 1, 2);
        } else {
            list.AddQuad(corners, c.color, c.uvTopLeft, c.uvBottomRight);
        }
        list.EndTriangles();

        std::size_t copies = 0, directCopies = 0;
        // The list is only read, so the three paints start from identical input and differ just in
        // the painter's settings.
        const std::vector<Uint32> fast = Paint(list, true, &copies);
        const std::vector<Uint32> direct = Paint(list, true, &directCopies, true);
        const std::vector<Uint32> slow = Paint(list, false);
        // The quad under the case takes the quad path too. Translucent quads
        // and textures that are mirrored, filtered or cut by the clip are left to SDL.
        const bool mirrored = c.uvTopLeft.x > c.uvBottomRight.x || c.uvTopLeft.y > c.uvBottomRight.y;
        // Traced: "flat clipped" is opaque and untextured, so the clip does not matter and it
        // counts as copied. "texture bilinear of one colour" counts because its texture is
        // uniform, while "texture bilinear" does not. "texture flipped, part" runs from u 0.75
        // down to 0.25 and is ruled out as mirrored.
        const bool copied = c.color.a == 255 && (!c.textured || (!mirrored && !c.clipped && !c.translucentTexture &&
                                                                 (c.filter == FilterMode::Point || c.uniformTexture)));
        EXPECT_EQ(copies, copied ? 2u : 1u) << "the quad path was not taken where expected";
        // Written straight into the surface, flat quads need no copy.
        EXPECT_EQ(directCopies, copied && c.textured ? 1u : 0u);
        // Both comparisons share this counter. ++wrong runs only for a difference above 2, so
        // counting goes on after the third message while the output stays short; a bad case could
        // otherwise report up to 3,072 pixels twice.
        int wrong = 0, changed = 0;
        for (std::size_t i = 0; i < fast.size(); ++i) {
            if (Difference(fast[i], slow[i]) > 2 && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << i % WIDTH << ", " << i / WIDTH << ": " << std::hex << fast[i] << " vs "
                              << slow[i];
            if (Difference(direct[i], slow[i]) > 2 && ++wrong <= 3)
                ADD_FAILURE() << "direct pixel " << i % WIDTH << ", " << i / WIDTH << ": " << std::hex << direct[i]
                              << " vs " << slow[i];
            // The first pixel normally has the clear colour and the last one the colour of the
            // quad under the case, so a third colour must come from the case. "flat at negative
            // corner" covers the first pixel itself; there the clear colour still in view is what
            // counts. Had the case drawn nothing, only two colours would exist and the count would
            // be 0.
            if (slow[i] != slow[0] && slow[i] != slow.back())
                ++changed;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(changed, 0) << "the case drew nothing";
    }
}

// Coordinates past the texture's edges: repeated bands, a triangle too
// finely tiled to cut (drawn clamped), and one with no number for a
// coordinate (dropped) beside a good one that still draws.
TEST(SdlDrawListPainterTest, CoordinatesBeyondTheTextureAreCutToFit) {
    const Color32 a{240, 30, 30, 255}, b{30, 30, 240, 255}, white{255, 255, 255, 255};
    auto texture = engine::Texture2D::Create(16, 2, a);
    // Columns 0-7 stay red and 8-15 turn blue, so u below 0.5 reads red and the rest blue.
    for (int x = 8; x < 16; ++x)
        for (int y = 0; y < 2; ++y)
            texture->SetPixel32(x, y, b);
    texture->filterMode = engine::FilterMode::Point;
    texture->wrapMode = engine::TextureWrapMode::Repeat;
    texture->Apply();
    engine::DrawList list;
    list.screenWidth = WIDTH;
    list.screenHeight = HEIGHT;
    const int view = list.AddView("camera", engine::ViewKind::Camera, engine::Rect(0, 0, WIDTH, HEIGHT));
    list.AddClear(view, engine::Rect(0, 0, WIDTH, HEIGHT), engine::Color::black());
    // Three repeats over 60 pixels: bands of 10.
    const Vector2 strip[4] = {{0, 0}, {60, 0}, {60, 16}, {0, 16}};
    list.BeginTriangles(view, "strip", engine::Color::white(), texture);
    list.AddQuad(strip, white, {-1, 0}, {2, 1});
    list.EndTriangles();
    const Vector2 fine[4] = {{0, 20}, {30, 20}, {30, 44}, {0, 44}};
    list.BeginTriangles(view, "fine", engine::Color::white(), texture);
    // Ten thousand repeats over 30 pixels are over 300 to a pixel, so no exact colour can be
    // expected; the check below only asks for something brighter than the black clear.
    list.AddQuad(fine, white, {-5000, -5000}, {5000, 5000});
    list.EndTriangles();
    list.BeginTriangles(view, "broken", engine::Color::white(), texture);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Vector2 at : {Vector2(34, 20), Vector2(60, 20), Vector2(34, 44)})
        list.AddVertex(at, white, {nan, 0.5f});
    // u 1.25 repeats to 0.25, which is texel 4 and therefore red. The expected 240 thus checks the
    // wrapping as well as the drawing.
    for (const Vector2 at : {Vector2(62, 22), Vector2(62, 44), Vector2(40, 44)})
        list.AddVertex(at, white, {1.25f, 0.5f});
    // Indices count from the command's first vertex: 0-2 are the vertices without a number, 3-5
    // the good ones. Both triangles share one command, so dropping the whole command would fail
    // the last check.
    list.AddTriangle(0, 1, 2);
    list.AddTriangle(3, 4, 5);
    list.EndTriangles();

    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "quad path on" : "quad path off");
        const std::vector<Uint32> pixels = Paint(list, fast);
        // In ARGB8888 red sits in bits 16 to 23 and blue in the lowest eight.
        auto red = [&](int x, int y) { return static_cast<int>((pixels[y * WIDTH + x] >> 16) & 0xff); };
        auto blue = [&](int x, int y) { return static_cast<int>(pixels[y * WIDTH + x] & 0xff); };
        // Samples the middle of each band. Band 0 at x 5 has its centre at 5.5, so u is -1 + 3 *
        // 5.5 / 60 = -0.725, which repeats to 0.275: texel 4, red.
        for (int band = 0; band < 6; ++band)
            EXPECT_EQ(red(band * 10 + 5, 8), band % 2 ? 30 : 240) << "band " << band;
        EXPECT_GT(red(15, 32) + blue(15, 32), 200) << "the finely tiled quad drew nothing";
        // (40, 24) lies inside the broken triangle and outside the good one, so only the black
        // clear may show there.
        EXPECT_EQ(red(40, 24) + blue(40, 24), 0) << "the broken triangle drew";
        EXPECT_EQ(red(58, 40), 240) << "the good triangle beside it did not draw";
    }
}

} // namespace
