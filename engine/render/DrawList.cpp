/*
 * Records a frame as commands plus vertex and index arrays that the triangles commands share.
 * BeginTriangles opens a command, and AddVertex, AddTriangle and AddQuad then extend whichever
 * command is last, so nothing else may be appended until that geometry is complete; EndTriangles
 * removes it again if it stayed empty. DrawReplay copies a stretch of such a list out with starts
 * counted from 0, and appends it later to a list of another length by shifting those starts. The
 * lookups at the end scan the commands in drawing order.
 */
#include "engine/render/DrawList.h"

#include "engine/render/DrawKey.h"
#include "engine/render/FontMetrics.h"

#include <algorithm>
#include <limits>

namespace engine {

void DrawList::Clear() {
    views.clear();
    commands.clear();
    vertices.clear();
    indices.clear();
}

// The index handed back stays good until Clear, since views are only appended here.
int DrawList::AddView(const std::string& name, ViewKind kind, const Rect& rect, float depth) {
    views.push_back({name, kind, rect, depth});
    return static_cast<int>(views.size()) - 1;
}

void DrawList::AddClear(int view, const Rect& rect, const Color& color) {
    DrawCommand& c = commands.emplace_back();
    c.kind = DrawKind::Clear;
    c.view = view;
    c.rect = rect;
    c.color = color;
}

// The new command starts where the shared arrays end now, with both counts at 0. The returned
// reference lasts only until another command is appended, which may move the vector's storage.
DrawCommand& DrawList::BeginTriangles(int view, const std::string& source, const Color& color,
                                      std::shared_ptr<const Texture2D> texture) {
    DrawCommand& c = commands.emplace_back();
    c.kind = DrawKind::Triangles;
    c.view = view;
    c.source = source;
    c.color = color;
    c.texture = std::move(texture);
    c.firstVertex = static_cast<std::uint32_t>(vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(indices.size());
    return c;
}

// Needs a command to be open: back() on an empty list is undefined.
void DrawList::AddVertex(Vector2 position, Color32 color, Vector2 uv) {
    vertices.push_back({position, color, uv});
    ++commands.back().vertexCount;
}

void DrawList::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    commands.back().indexCount += 3;
}

void DrawList::AddQuad(const Vector2 corners[4], Color32 color, Vector2 uvTopLeft, Vector2 uvBottomRight) {
    // Indices count from the command's first vertex, not the array's start. A second quad in the
    // same command gets base 4 and the triangles 4, 5, 6 and 4, 6, 7.
    const int base = static_cast<int>(commands.back().vertexCount);
    AddVertex(corners[0], color, uvTopLeft);
    AddVertex(corners[1], color, {uvBottomRight.x, uvTopLeft.y});
    AddVertex(corners[2], color, uvBottomRight);
    AddVertex(corners[3], color, {uvTopLeft.x, uvBottomRight.y});
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

void DrawList::EndTriangles() {
    if (commands.empty() || commands.back().kind != DrawKind::Triangles)
        return;
    const DrawCommand& c = commands.back();
    if (c.indexCount > 0)
        return;
    // Vertices without triangles go too. Cutting back to the command's own starts is right only
    // because it is the last one, so nothing behind it owns data there.
    vertices.resize(c.firstVertex);
    indices.resize(c.firstIndex);
    commands.pop_back();
}

DrawCommand& DrawList::AddText(int view, const std::string& source, const std::string& text, float fontSize,
                               const Color& color, const Rect& box, TextAnchor anchor, FontStyle style) {
    DrawCommand& c = commands.emplace_back();
    c.kind = DrawKind::Text;
    c.view = view;
    c.source = source;
    c.text = text;
    c.fontSize = fontSize;
    c.color = color;
    c.rect = box;
    c.anchor = anchor;
    c.fontStyle = style;
    const float ax = TextAnchorX(anchor);
    c.alignment = ax == 0.0f ? TextAlignment::Left : (ax == 0.5f ? TextAlignment::Center : TextAlignment::Right);
    c.size = FontMetrics::Measure(text, fontSize, style);
    // The anchor shares out the space left over: in a box at x 10 and 100 wide, a centred text 40
    // wide starts at 10 + 60 * 0.5 = 40. Text larger than the box makes that space negative and
    // sticks out.
    c.position = {box.x + (box.width - c.size.x) * ax, box.y + (box.height - c.size.y) * TextAnchorYFromTop(anchor)};
    return c;
}

void DrawReplay::Save(const DrawList& list, std::size_t firstCommand, std::size_t firstVertex,
                      std::size_t firstIndex) {
    commands.assign(list.commands.begin() + static_cast<std::ptrdiff_t>(firstCommand), list.commands.end());
    for (DrawCommand& c : commands) {
        // A triangles command that began at vertex 120 of a stretch starting at 100 is kept with
        // start 20. The view index is kept as it was, so a replay fits only while that index names
        // the same view.
        c.firstVertex -= static_cast<std::uint32_t>(firstVertex);
        c.firstIndex -= static_cast<std::uint32_t>(firstIndex);
    }
    vertices.assign(list.vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), list.vertices.end());
    indices.assign(list.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), list.indices.end());
    valid = true;
}

void DrawReplay::AppendTo(DrawList& list) const {
    // Both bases must be read before the arrays grow. With 300 vertices already in the list, a
    // kept start of 20 becomes 320; the index values themselves need no shift, as they count from
    // their command's first vertex.
    const auto vertexBase = static_cast<std::uint32_t>(list.vertices.size());
    const auto indexBase = static_cast<std::uint32_t>(list.indices.size());
    for (const DrawCommand& c : commands) {
        DrawCommand& added = list.commands.emplace_back(c);
        added.firstVertex += vertexBase;
        added.firstIndex += indexBase;
    }
    list.vertices.insert(list.vertices.end(), vertices.begin(), vertices.end());
    list.indices.insert(list.indices.end(), indices.begin(), indices.end());
}

// The pointers lead into the command vector and go stale once it grows or is cleared.
std::vector<const DrawCommand*> DrawList::FromSource(const std::string& source) const {
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& c : commands)
        if (c.source == source)
            found.push_back(&c);
    return found;
}

const DrawCommand* DrawList::FindText(const std::string& text) const {
    for (const DrawCommand& c : commands)
        if (c.kind == DrawKind::Text && c.text == text)
            return &c;
    return nullptr;
}

Rect DrawList::Bounds(const DrawCommand& command) const {
    if (command.kind != DrawKind::Triangles || command.vertexCount == 0)
        return {};
    // Starting from the opposite extremes lets the first vertex set all four sides. lowest() is
    // needed because min() is the smallest positive float, which would be wrong for negative
    // positions.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
        const Vector2& p = vertices[command.firstVertex + i].position;
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

int DrawList::IndexOf(const std::string& source) const {
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].source == source)
            return static_cast<int>(i);
    return -1;
}

} // namespace engine
