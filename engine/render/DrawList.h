#pragma once
// The frame as the back end draws it: a list of commands in painter's order
// (first drawn first), rebuilt by the RenderSystem every frame and readable
// by tests afterwards.
//
// Coordinates: window pixels with the origin at the TOP left, y down (unlike
// the game-facing screen coordinates, which count from the bottom left).
// Texture coordinates: (0, 0) is the top-left texel of the texture's image,
// (1, 1) the bottom right.
//
// A Triangles command covers `vertexCount` vertices from `firstVertex` and
// `indexCount` indices from `firstIndex` in the list's shared arrays; its
// indices count from its own first vertex, so a back end passes
// `vertices.data() + firstVertex` and `indices.data() + firstIndex` as they
// are. DrawVertex has the layout of a float position, four 8-bit colour
// channels and a float texture coordinate (20 bytes).
//
// Every command names the view it belongs to (`view`, an index into `views`:
// a camera or a UI canvas) and the object that produced it (`source`).
#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/FontStyle.h"
#include "engine/render/TextAnchor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

struct DrawVertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};
static_assert(sizeof(DrawVertex) == 20, "DrawVertex must stay 20 bytes");

enum class DrawKind {
    Clear,     // fill `rect` with `color` (a camera's background)
    Triangles, // coloured, optionally textured triangles
    Text       // a text run laid out in `rect`
};

enum class ViewKind { Camera, Canvas };

struct DrawView {
    std::string name;
    ViewKind kind = ViewKind::Camera;
    // Pixels, top-left origin.
    Rect rect;
    float depth = 0.0f;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Triangles;
    int view = 0;
    std::string source;

    // Clear: the fill. Triangles: the renderer's colour before shading.
    // Text: the text colour.
    Color color = Color::white();
    // Clear: the area. Text: the layout box (pixels, top-left origin).
    Rect rect;

    // Drawing is limited to `clip` when hasClip is set.
    bool hasClip = false;
    Rect clip;

    // Triangles.
    std::shared_ptr<const Texture2D> texture;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    // Text: UTF-8 with '\n' line breaks, aligned in `rect` by `anchor`;
    // `position` is the top left of the laid-out block under FontMetrics
    // (what the back end may use as it is), `size` its measured extent.
    std::string text;
    float fontSize = 0.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    std::string font;
    bool wrap = false;
    Vector2 position;
    Vector2 size;
};

class DrawList {
public:
    int screenWidth = 0;
    int screenHeight = 0;
    std::int64_t frame = 0;

    std::vector<DrawView> views;
    std::vector<DrawCommand> commands;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    void Clear();
    int AddView(const std::string& name, ViewKind kind, const Rect& rect, float depth = 0.0f);

    void AddClear(int view, const Rect& rect, const Color& color);
    // Starts a triangles command; append its vertices and indices with
    // AddVertex / AddTriangle (indices relative to the command's first vertex).
    DrawCommand& BeginTriangles(int view, const std::string& source, const Color& color,
                                std::shared_ptr<const Texture2D> texture = nullptr);
    void AddVertex(Vector2 position, Color32 color, Vector2 uv = {});
    void AddTriangle(int a, int b, int c);
    // A quad from four corners in order top-left, top-right, bottom-right,
    // bottom-left, with uv rect corners to match.
    void AddQuad(const Vector2 corners[4], Color32 color, Vector2 uvTopLeft = {0, 0}, Vector2 uvBottomRight = {1, 1});
    // Drops the last command when it got no triangles.
    void EndTriangles();
    // Lays the text out in `box` with FontMetrics.
    DrawCommand& AddText(int view, const std::string& source, const std::string& text, float fontSize,
                         const Color& color, const Rect& box, TextAnchor anchor, FontStyle style = FontStyle::Normal);

    // Reading, for tests and tools.
    std::vector<const DrawCommand*> FromSource(const std::string& source) const;
    const DrawCommand* FindText(const std::string& text) const;
    // The pixel bounds of a triangles command (empty for other kinds).
    Rect Bounds(const DrawCommand& command) const;
    // Index of the first command from `source`, or -1.
    int IndexOf(const std::string& source) const;
};

} // namespace engine
