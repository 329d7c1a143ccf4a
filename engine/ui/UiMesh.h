#pragma once
// The triangles a graphic shows, in its rect transform's local space.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace engine {

struct UiVertex {
    Vector2 position;
    Color color;
    // DrawList texture coordinates (top-left origin).
    Vector2 uv;
};

class UiMesh {
public:
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int AddVertex(Vector2 position, const Color& color, Vector2 uv = {}) {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners bottom-left, top-left, top-right, bottom-right with their uvs.
    void AddQuad(const Vector2 corners[4], const Color& color, const Vector2 uvs[4]) {
        int first = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i)
            AddVertex(corners[i], color, uvs[i]);
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
};

} // namespace engine
