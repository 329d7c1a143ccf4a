/*
 * Paints the card pictures pixel by pixel into textures and wraps them as sprites. Each picture
 * takes the same path: NewCanvas makes a filled texture, the Canvas methods draw on it in top-left
 * coordinates, and Finish names it, applies the pixels and makes the sprite. The CardArt
 * constructor runs this for the faces, the backs and the three marks, and Get hands out the single
 * shared result. A card value from 0 to 51 carries both rank (value / 4) and suit (value % 4).
 */
#include "games/solitaire/table/CardArt.h"

#include "engine/render/Texture2D.h"

#include <cmath>
#include <string>

namespace solitaire {

using engine::Color32;
using engine::Texture2D;

namespace {

// 5 x 7 glyphs, top row first.
const char* Glyph(char c) {
    // Every result has 35 characters, which Text relies on when it indexes row * 5 + col. An
    // unknown character gives a blank glyph, so Text leaves a gap and never meets a null.
    switch (c) {
    case 'A':
        return "01110100011000111111100011000110001";
    case '2':
        return "01110100010000100110010001000011111";
    case '3':
        return "11110000010000101110000010000111110";
    case '4':
        return "00010001100101010010111110001000010";
    case '5':
        return "11111100001111000001000010000111110";
    case '6':
        return "01110100001000011110100011000101110";
    case '7':
        return "11111000010001000100010000100001000";
    case '8':
        return "01110100011000101110100011000101110";
    case '9':
        return "01110100011000101111000010000101110";
    case '1':
        return "00100011000010000100001000010001110";
    case '0':
        return "01110100011001110101110011000101110";
    case 'J':
        return "00111000100001000010000101001001100";
    case 'Q':
        return "01110100011000110001101011001001101";
    case 'K':
        return "10001100101010011000101001001010001";
    default:
        return "00000000000000000000000000000000000";
    }
}

// Indexed by value / 4; "10" is the only label with two characters, which is why Face measures the
// label's length.
const char* RANKS[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Holds a shared pointer to the texture, so copies of a Canvas draw on the same picture and the
// const methods can still change pixels.
struct Canvas {
    // The row is flipped because drawing counts from the top and the texture from the bottom: on a
    // 126-pixel canvas y = 0 goes to row 125. Nothing is clipped here, so callers have to stay
    // inside the canvas.
    std::shared_ptr<Texture2D> tex;
    // x to the right, y down from the top left.
    void Set(int x, int y, Color32 c) const { tex->SetPixel32(x, tex->height() - 1 - y, c); }
    // x1 and y1 are exclusive, so rectangles that share an edge value neither overlap nor leave a
    // gap.
    void Rect(int x0, int y0, int x1, int y1, Color32 c) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                Set(x, y, c);
    }
    void Text(const std::string& text, int x, int y, int scale, Color32 c) const {
        for (char ch : text) {
            const char* g = Glyph(ch);
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g[row * 5 + col] == '1')
                        Rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, c);
            // Five columns and a blank one. At scale 2 the second character starts 12 pixels on,
            // so "10" covers 22 pixels.
            x += 6 * scale;
        }
    }
    // A suit symbol of half-size r centred at (cx, cy).
    void Suit(int suit, float cx, float cy, float r, Color32 c) const {
        // The box is one pixel larger than the symbol on each side so that rounding cuts nothing
        // off; Inside decides what is really filled.
        for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
            for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
                // The half pixel samples the pixel's centre. For cx = 50 and r = 24, pixel 50
                // gives u = 0.5 / 24, about 0.02.
                float u = (static_cast<float>(x) + 0.5f - cx) / r; // -1..1, right
                float v = (static_cast<float>(y) + 0.5f - cy) / r; // -1..1, down
                if (Inside(suit, u, v))
                    Set(x, y, c);
            }
    }
    static bool Circle(float u, float v, float cu, float cv, float rr) {
        return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= rr * rr;
    }
    static bool Inside(int suit, float u, float v) {
        switch (suit) {
        case 0: // spade: a heart upside down with a stem
            // The wedge widens from the tip at v = -1 to a half-width of about 1.01 at v = 0.3,
            // where the stem takes over and flares from 0.12 to 0.47 at the bottom.
            return Circle(u, v, -0.42f, 0.15f, 0.45f) || Circle(u, v, 0.42f, 0.15f, 0.45f) ||
                   (v <= 0.3f && v >= -1.0f && std::fabs(u) <= (v + 1.0f) * 0.78f) ||
                   (v > 0.3f && v <= 1.0f && std::fabs(u) <= 0.12f + (v - 0.3f) * 0.5f);
        case 1: // club: three leaves and a stem
            return Circle(u, v, 0.0f, -0.5f, 0.38f) || Circle(u, v, -0.45f, 0.12f, 0.38f) ||
                   Circle(u, v, 0.45f, 0.12f, 0.38f) || (v > 0.0f && v <= 1.0f && std::fabs(u) <= 0.1f + v * 0.3f);
        case 2: // heart
            // Two circles form the lobes; the wedge below them narrows from a half-width of 0.94
            // at v = -0.3 to the point at v = 1.
            return Circle(u, v, -0.42f, -0.35f, 0.48f) || Circle(u, v, 0.42f, -0.35f, 0.48f) ||
                   (v >= -0.3f && v <= 1.0f && std::fabs(u) <= (1.0f - v) * 0.72f);
        default: // diamond
            // The factor 1.25 makes the diamond narrower than tall: it reaches 0.8 to each side
            // and 1 up and down.
            return std::fabs(u) * 1.25f + std::fabs(v) <= 1.0f;
        }
    }
};

Canvas NewCanvas(Color32 fill) {
    return Canvas{Texture2D::Create(CardArt::WIDTH, CardArt::HEIGHT, fill)};
}

void Frame(const Canvas& c, Color32 colour, int width) {
    c.Rect(0, 0, CardArt::WIDTH, width, colour);
    c.Rect(0, CardArt::HEIGHT - width, CardArt::WIDTH, CardArt::HEIGHT, colour);
    c.Rect(0, 0, width, CardArt::HEIGHT, colour);
    c.Rect(CardArt::WIDTH - width, 0, CardArt::WIDTH, CardArt::HEIGHT, colour);
}

std::shared_ptr<engine::Sprite> Finish(const Canvas& c, const std::string& name) {
    c.tex->name = name;
    c.tex->Apply();
    // At 100 pixels per unit a 90 x 126 picture measures 0.9 x 1.26 units, the size Card and
    // DrawCard give their colliders.
    auto sprite = engine::Sprite::Create(c.tex, 100.0f);
    sprite->name = name;
    return sprite;
}

std::shared_ptr<engine::Sprite> Face(int value) {
    const Color32 white{250, 250, 246, 255};
    const Color32 ink = (value % 4) / 2 == 0 ? Color32{20, 20, 28, 255} : Color32{200, 24, 36, 255};
    Canvas c = NewCanvas(white);
    Frame(c, Color32{150, 150, 160, 255}, 2);
    // Value 38, for example, is rank 9 and suit 2: the "10" of hearts, in red ink.
    int rank = value / 4, suit = value % 4;
    std::string label = RANKS[rank];
    // Narrow enough for the waste fan's step (a third of the width): "10" too.
    c.Text(label, 6, 6, label.size() > 1 ? 2 : 3, ink);
    c.Suit(suit, 14.0f, 38.0f, 8.0f, ink);
    // The large suit and, for court cards, the letter again.
    c.Suit(suit, 50.0f, 80.0f, 24.0f, ink);
    // Each character takes 12 pixels at scale 2, including the blank column. "10" therefore starts
    // at x = 90 - 6 - 24 = 60 and a single letter at 72, and both end at the same right edge.
    int w = static_cast<int>(label.size()) * 12;
    c.Text(label, CardArt::WIDTH - 6 - w, CardArt::HEIGHT - 20, 2, ink);
    return Finish(c, "Face" + std::to_string(value));
}

std::shared_ptr<engine::Sprite> Back(int index) {
    const Color32 colours[CardArt::BACKS] = {
        {36, 72, 168, 255}, {168, 36, 48, 255}, {32, 128, 72, 255}, {96, 48, 140, 255}};
    Canvas c = NewCanvas(Color32{245, 245, 245, 255});
    Color32 main = colours[index];
    // Moves each channel a third of the way to white: 36 becomes 36 + 219 / 3 = 109.
    Color32 light{static_cast<std::uint8_t>(main.r + (255 - main.r) / 3),
                  static_cast<std::uint8_t>(main.g + (255 - main.g) / 3),
                  static_cast<std::uint8_t>(main.b + (255 - main.b) / 3), 255};
    c.Rect(5, 5, CardArt::WIDTH - 5, CardArt::HEIGHT - 5, main);
    // A lattice, a different step per back.
    int step = 8 + index * 2;
    for (int y = 5; y < CardArt::HEIGHT - 5; ++y)
        for (int x = 5; x < CardArt::WIDTH - 5; ++x)
            if ((x + y) % step == 0 || (x - y + 200) % step == 0)
                c.Set(x, y, light);
    return Finish(c, "Back" + std::to_string(index));
}

} // namespace

const CardArt& CardArt::Get() {
    // Drawn on the first call and kept for the rest of the process; later calls return the same
    // sprites.
    static const CardArt art;
    return art;
}

CardArt::CardArt() {
    for (int v = 0; v < 52; ++v)
        faces[v] = Face(v);
    for (int b = 0; b < BACKS; ++b)
        backs[b] = Back(b);
    Canvas s = NewCanvas(Color32{0, 0, 0, 0});
    Frame(s, Color32{255, 255, 255, 90}, 3);
    slot = Finish(s, "Slot");
    Canvas h = NewCanvas(Color32{0, 0, 0, 0});
    Frame(h, Color32{255, 210, 40, 255}, 5);
    border = Finish(h, "HintBorder");
    Canvas e = NewCanvas(Color32{0, 0, 0, 0});
    Frame(e, Color32{255, 255, 255, 255}, 4);
    // A ring: tap here to turn the waste over.
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            // (45, 63) is the middle of the 90 x 126 canvas, so the ring, between radius 20 and
            // 27, sits centred within the frame.
            float d = std::hypot(static_cast<float>(x) - 45.0f, static_cast<float>(y) - 63.0f);
            if (d > 20.0f && d < 27.0f)
                e.Set(x, y, Color32{255, 255, 255, 255});
        }
    emptyStock = Finish(e, "EmptyStock");
}

} // namespace solitaire
