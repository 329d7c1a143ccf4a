/*
 * Writes triangle indices either by appending to a vector or by filling one already sized, at a
 * moving start position. Quads are built from two triangles through the matching overload, so
 * offset and flip are handled in AddTriangle alone.
 */
#include "framework/support/meshes/ProceduralMeshUtility.h"

#include <cassert>

namespace vashk {

void ProceduralMeshUtility::AddTriangle(std::vector<int>& indices, int a, int b, int c, int offset, bool flip) {
    indices.push_back(a + offset);
    indices.push_back((flip ? c : b) + offset);
    indices.push_back((flip ? b : c) + offset);
}

void ProceduralMeshUtility::AddTriangle(std::vector<int>& indices, int& start, int a, int b, int c, int offset,
                                        bool flip) {
    // The vector must already have room for three indices from start; this form never grows it.
    assert(start >= 0 && static_cast<std::size_t>(start) + 3 <= indices.size());
    indices[static_cast<std::size_t>(start)] = a + offset;
    indices[static_cast<std::size_t>(start) + 1] = (flip ? c : b) + offset;
    indices[static_cast<std::size_t>(start) + 2] = (flip ? b : c) + offset;
    // Moved past the written triangle, so successive calls fill the vector without gaps; a quad
    // moves it by 6.
    start += 3;
}

// Corners 0, 1, 2, 3 with offset 4 give 4, 5, 7 and 7, 5, 6; flipped they give 4, 7, 5 and 7, 6,
// 5. Both triangles share the edge b-d.
void ProceduralMeshUtility::AddQuad(std::vector<int>& indices, int a, int b, int c, int d, int offset, bool flip) {
    AddTriangle(indices, a, b, d, offset, flip);
    AddTriangle(indices, d, b, c, offset, flip);
}

void ProceduralMeshUtility::AddQuad(std::vector<int>& indices, int& start, int a, int b, int c, int d, int offset,
                                    bool flip) {
    AddTriangle(indices, start, a, b, d, offset, flip);
    AddTriangle(indices, start, d, b, c, offset, flip);
}

} // namespace vashk
