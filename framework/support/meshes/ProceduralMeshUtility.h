#pragma once
// Index helpers: triangles and quads appended with an offset, the winding
// reversed (last two indices of each triangle swapped) when flip is set.
#include <vector>

namespace vashk {

class ProceduralMeshUtility {
public:
    static void AddTriangle(std::vector<int>& indices, int a, int b, int c, int offset, bool flip);
    static void AddTriangle(std::vector<int>& indices, int& start, int a, int b, int c, int offset, bool flip);
    // Triangles (a, b, d) and (d, b, c).
    static void AddQuad(std::vector<int>& indices, int a, int b, int c, int d, int offset, bool flip);
    static void AddQuad(std::vector<int>& indices, int& start, int a, int b, int c, int d, int offset, bool flip);
    static void AddQuad(std::vector<int>& indices, int offset, bool flip) {
        AddQuad(indices, 0, 1, 2, 3, offset, flip);
    }
    static void AddQuad(std::vector<int>& indices, int& start, int offset, bool flip) {
        AddQuad(indices, start, 0, 1, 2, 3, offset, flip);
    }
};

} // namespace vashk
