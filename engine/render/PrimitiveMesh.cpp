/*
 * Computes the vertices, normals, texture coordinates and triangles of the basic shapes. Create
 * picks the builder: AddFace for the flat shapes and for each side of a cube, AddRoundShape for
 * sphere and capsule, AddCylinder for the cylinder. The builders append vertices straight to the
 * mesh but gather indices in a separate list, which Create hands over once the shape is complete.
 * CreateObject puts such a mesh on a new object with the components that draw it.
 */
#include "engine/render/PrimitiveMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace engine {
namespace {

constexpr int SEGMENTS = 24;
constexpr int RINGS = 16;

// A flat grid of cells x cells quads centred on `center`, seen from outside
// along -normal with `up` as its up.
void AddFace(Mesh& mesh, std::vector<int>& tris, Vector3 center, Vector3 normal, Vector3 up, float width, float height,
             int cells) {
    // For a quad facing -z with up +y this gives +x, so u grows to the right as seen from outside.
    // `up` must be a unit vector perpendicular to `normal`, or the grid comes out distorted.
    const Vector3 right = Vector3::Cross(up, -normal);
    // A cube adds six faces to one mesh, so the indices of a face start at the current vertex
    // count.
    const int base = mesh.vertexCount();
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const float u = static_cast<float>(i) / cells, v = static_cast<float>(j) / cells;
            mesh.vertices.push_back(center + right * ((u - 0.5f) * width) + up * ((v - 0.5f) * height));
            mesh.normals.push_back(normal);
            mesh.uv.emplace_back(u, v);
        }
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            // A row has cells + 1 vertices, one more than its quads. With 10 cells and base 0, the
            // quad at i = 2, j = 1 has bl 13, br 14, tl 24 and tr 25. The order bl, tl, tr has its
            // cross product along `normal`, the same facing that FaceOutwards enforces.
            const int bl = base + j * (cells + 1) + i, br = bl + 1, tl = bl + cells + 1, tr = tl + 1;
            tris.insert(tris.end(), {bl, tl, tr, bl, tr, br});
        }
}

// Winds every triangle of a convex shape so that it faces away from its
// centre.
void FaceOutwards(const Mesh& mesh, std::vector<int>& tris, Vector3 center) {
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector3& a = mesh.vertices[tris[i]];
        const Vector3& b = mesh.vertices[tris[i + 1]];
        const Vector3& c = mesh.vertices[tris[i + 2]];
        const Vector3 n = Vector3::Cross(b - a, c - a);
        // A negative dot product means that the triangle faces the centre; swapping two corners
        // turns it over. This holds only while `center` lies inside the shape.
        if (Vector3::Dot(n, (a + b + c) / 3.0f - center) < 0.0f)
            std::swap(tris[i + 1], tris[i + 2]);
    }
}

// Rings of a sphere of radius 0.5; with `stretch` the two halves move apart
// by that much each, joined by a band (a capsule).
void AddRoundShape(Mesh& mesh, std::vector<int>& tris, float stretch) {
    struct Row {
        float latitude;
        float shift;
    };
    std::vector<Row> rowList;
    for (int r = 0; r <= RINGS; ++r) {
        const float lat = 90.0f - 180.0f * static_cast<float>(r) / RINGS;
        // A capsule gets the equator row twice, once per half, so it has 18 rows instead of 17.
        // Both copies have horizontal normals, which makes the band between them shade as a
        // straight wall.
        if (stretch > 0.0f && r == RINGS / 2) {
            rowList.push_back({0.0f, stretch});
            rowList.push_back({0.0f, -stretch});
        } else {
            rowList.push_back({lat, lat > 0.0f ? stretch : -stretch});
        }
    }
    const int rows = static_cast<int>(rowList.size());
    for (int r = 0; r < rows; ++r) {
        const float lat = rowList[r].latitude * Mathf::Deg2Rad;
        // The last column repeats the positions of the first with u = 1 instead of 0. If they
        // shared vertices, the last segment would run the whole texture backwards.
        for (int s = 0; s <= SEGMENTS; ++s) {
            const float lon = 2.0f * Mathf::PI * static_cast<float>(s) / SEGMENTS;
            const Vector3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            mesh.vertices.push_back(n * 0.5f + Vector3(0, rowList[r].shift, 0));
            mesh.normals.push_back(n);
            mesh.uv.emplace_back(static_cast<float>(s) / SEGMENTS, 1.0f - static_cast<float>(r) / (rows - 1));
        }
    }
    for (int r = 0; r < rows - 1; ++r)
        for (int s = 0; s < SEGMENTS; ++s) {
            const int a = r * (SEGMENTS + 1) + s, b = a + 1, c = a + SEGMENTS + 1, d = c + 1;
            // The vertices of a pole row all coincide, so a and b are one point in the first band,
            // as are c and d in the last. The triangle that uses both would have no area and is
            // left out.
            if (r != 0)
                tris.insert(tris.end(), {a, b, c});
            if (r != rows - 2)
                tris.insert(tris.end(), {b, d, c});
        }
    FaceOutwards(mesh, tris, Vector3::zero());
}

void AddCylinder(Mesh& mesh, std::vector<int>& tris) {
    for (int s = 0; s <= SEGMENTS; ++s) {
        const float lon = 2.0f * Mathf::PI * static_cast<float>(s) / SEGMENTS;
        const Vector3 n(std::cos(lon), 0.0f, std::sin(lon));
        for (float y : {1.0f, -1.0f}) {
            mesh.vertices.push_back(n * 0.5f + Vector3(0, y, 0));
            mesh.normals.push_back(n);
            mesh.uv.emplace_back(static_cast<float>(s) / SEGMENTS, y > 0 ? 1.0f : 0.0f);
        }
    }
    for (int s = 0; s < SEGMENTS; ++s) {
        // Each column adds its top vertex and then its bottom one: column 3 has indices 6 and 7,
        // the next one 8 and 9. They count from 0, so the mesh must be empty on entry.
        const int top = s * 2, bottom = top + 1, nextTop = top + 2, nextBottom = top + 3;
        tris.insert(tris.end(), {top, nextTop, bottom, nextTop, nextBottom, bottom});
    }
    // The caps have rim vertices of their own with vertical normals; sharing those of the wall
    // would smooth the shading over the edge. Both caps list their indices in the same order, so
    // one of them faces inwards until FaceOutwards turns it.
    for (float y : {1.0f, -1.0f}) {
        const int center = mesh.vertexCount();
        mesh.vertices.emplace_back(0.0f, y, 0.0f);
        mesh.normals.emplace_back(0.0f, y, 0.0f);
        mesh.uv.emplace_back(0.5f, 0.5f);
        for (int s = 0; s <= SEGMENTS; ++s) {
            const float lon = 2.0f * Mathf::PI * static_cast<float>(s) / SEGMENTS;
            mesh.vertices.emplace_back(std::cos(lon) * 0.5f, y, std::sin(lon) * 0.5f);
            mesh.normals.emplace_back(0.0f, y, 0.0f);
            mesh.uv.emplace_back(0.5f + std::cos(lon) * 0.5f, 0.5f + std::sin(lon) * 0.5f);
        }
        for (int s = 0; s < SEGMENTS; ++s)
            tris.insert(tris.end(), {center, center + 1 + s, center + 2 + s});
    }
    FaceOutwards(mesh, tris, Vector3::zero());
}

const char* NameOf(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere:
        return "Sphere";
    case PrimitiveType::Capsule:
        return "Capsule";
    case PrimitiveType::Cylinder:
        return "Cylinder";
    case PrimitiveType::Cube:
        return "Cube";
    case PrimitiveType::Plane:
        return "Plane";
    default:
        return "Quad";
    }
}

} // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Create(PrimitiveType type) {
    auto mesh = Mesh::Create(NameOf(type));
    std::vector<int> tris;
    switch (type) {
    case PrimitiveType::Quad:
        AddFace(*mesh, tris, Vector3::zero(), Vector3::back(), Vector3::up(), 1.0f, 1.0f, 1);
        break;
    case PrimitiveType::Plane:
        AddFace(*mesh, tris, Vector3::zero(), Vector3::up(), Vector3::forward(), 10.0f, 10.0f, 10);
        break;
    case PrimitiveType::Cube:
        for (Vector3 n :
             {Vector3::right(), Vector3::left(), Vector3::up(), Vector3::down(), Vector3::forward(), Vector3::back()}) {
            // `up` must not be parallel to the normal, or the cross product in AddFace is zero and
            // the face collapses to a line. Top and bottom therefore use forward.
            const Vector3 up = n.y != 0.0f ? Vector3::forward() : Vector3::up();
            AddFace(*mesh, tris, n * 0.5f, n, up, 1.0f, 1.0f, 1);
        }
        break;
    case PrimitiveType::Sphere:
        AddRoundShape(*mesh, tris, 0.0f);
        break;
    case PrimitiveType::Capsule:
        AddRoundShape(*mesh, tris, 0.5f);
        break;
    case PrimitiveType::Cylinder:
        AddCylinder(*mesh, tris);
        break;
    }
    mesh->SetTriangles(tris);
    return mesh;
}

GameObject* PrimitiveMesh::CreateObject(PrimitiveType type, const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<MeshFilter>()->sharedMesh = Create(type);
    object->AddComponent<MeshRenderer>();
    return object;
}

} // namespace engine
