/*
 * Turns a mesh into shaded, textured triangles on the context's draw list, and answers where the
 * object lies and what its picture depends on. Draw takes vertices to world space for facing and
 * shading, to camera space for clipping and depth, and to pixels only when the kept faces are
 * emitted. AddDrawKey feeds in the mesh and material inputs Draw reads, so a new input there needs
 * a matching key entry. SortPoint can reuse the centre that bounds works out until the mesh, its
 * local bounds or the world matrix changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawKey.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SquashDeform.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

struct ClipVertex {
    Vector3 local; // camera space
    Vector2 uv;
    Color color;
};

struct Face {
    float depth;
    int count; // 3 or 4 after near-plane clipping
    ClipVertex v[4];
};

struct FaceKey {
    float depth;
    int index;
};

// Cuts a triangle at the near plane; answers the kept polygon's size.
int ClipNear(const ClipVertex in[3], float nearZ, ClipVertex out[4]) {
    // Walks the edges in order, so the output keeps the input's winding. With nearZ 1 and corner
    // depths 0.5, 1.5 and 1.5, both edges at the first corner are cut at t 0.5 and four vertices
    // come out. The result is 0, 3 or 4.
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % 3];
        const bool aIn = a.local.z >= nearZ, bIn = b.local.z >= nearZ;
        if (aIn)
            out[n++] = a;
        // Only an edge with one end on each side is cut, so the two depths differ and the division
        // cannot be by zero.
        if (aIn != bIn) {
            const float t = (nearZ - a.local.z) / (b.local.z - a.local.z);
            out[n++] = {Vector3::LerpUnclamped(a.local, b.local, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
                        Color::LerpUnclamped(a.color, b.color, t)};
        }
    }
    return n;
}

} // namespace

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh)
        return Renderer::bounds();
    const Bounds local = filter->sharedMesh->bounds;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector3 lo = local.min(), hi = local.max();
    // The box starts as a point at corner 0, all lows; bits 0, 1 and 2 of i pick the high x, y and
    // z for the rest, so corner 5 is (hi.x, lo.y, hi.z). All eight are needed because a rotation
    // can make any of them the extreme one.
    Bounds world(m.MultiplyPoint3x4(lo), Vector3::zero());
    for (int i = 1; i < 8; ++i)
        world.Encapsulate(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return world;
}

Vector3 MeshRenderer::SortPoint() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!FrameCachesEnabled() || !filter || !filter->sharedMesh)
        return bounds().center;
    const Mesh* mesh = filter->sharedMesh.get();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    SortCache& c = sortCache;
    // Compared bit by bit, so 0 and -0 count as a change, which costs only a recompute. The cached
    // mesh pointer starts null, so the first call never matches; it is compared but not followed.
    if (c.mesh != mesh || std::memcmp(&c.local, &mesh->bounds, sizeof(Bounds)) != 0 ||
        std::memcmp(&c.toWorld, &m, sizeof(Matrix4x4)) != 0) {
        c = {mesh, mesh->bounds, m, bounds().center};
    }
    return c.center;
}

// Answers false with nothing added when there is no mesh. Normals are left out since Draw shades
// with face normals it works out from the vertices.
bool MeshRenderer::AddDrawKey(DrawKey& key) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh)
        return false;
    const Mesh& mesh = *filter->sharedMesh;
    key.Add(gameObject()->name);
    key.Add(static_cast<const void*>(&mesh));
    key.AddFloats(transform()->localToWorldMatrix());
    // The squash from the property block moves the vertices too.
    const SquashDeform squash = SquashDeform::Of(*this);
    key.Add(squash.active);
    key.Add(squash.squash);
    key.Add(squash.radius);
    // The contents go in as well as the address, since the mesh's public arrays can be edited in
    // place while the address stays the same.
    key.AddArray(mesh.vertices);
    key.AddArray(mesh.uv);
    key.AddArray(mesh.colors);
    key.Add(mesh.subMeshCount());
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        const Material& material = MaterialAt(static_cast<std::size_t>(sub));
        key.Add(static_cast<int>(mesh.GetTopology(sub)));
        key.AddArray(mesh.GetIndices(sub));
        key.Add(material.IsLit());
        key.AddFloats(material.mainTextureOffset());
        key.AddFloats(material.mainTextureScale());
        key.AddFloats(DrawColor(static_cast<std::size_t>(sub)));
        key.Add(static_cast<const void*>(DrawTexture(static_cast<std::size_t>(sub)).get()));
    }
    return true;
}

void MeshRenderer::Draw(RenderContext& context) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh)
        return;
    const Mesh& mesh = *filter->sharedMesh;
    const int vertexCount = mesh.vertexCount();
    if (vertexCount == 0)
        return;

    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const SquashDeform squash = SquashDeform::Of(*this);
    // Kept between calls to reuse their memory, one set per thread; old contents are overwritten
    // or cleared before they are read.
    static thread_local std::vector<Vector3> world, local;
    static thread_local std::vector<Face> faces;
    static thread_local std::vector<FaceKey> order;
    world.resize(static_cast<std::size_t>(vertexCount));
    local.resize(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        world[i] = toWorld.MultiplyPoint3x4(squash.active ? squash.Apply(mesh.vertices[i]) : mesh.vertices[i]);
        local[i] = context.ToCamera(world[i]);
    }
    // An array whose length differs from the vertex count is ignored as a whole: uvs fall back to
    // (0, 0) and colours to the sub-mesh's base colour.
    const bool hasUv = static_cast<int>(mesh.uv.size()) == vertexCount;
    const bool hasColors = static_cast<int>(mesh.colors.size()) == vertexCount;

    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        if (mesh.GetTopology(sub) != MeshTopology::Triangles)
            continue;
        const std::vector<int>& indices = mesh.GetIndices(sub);
        const Material& material = MaterialAt(static_cast<std::size_t>(sub));
        const Color base = DrawColor(static_cast<std::size_t>(sub));
        const bool lit = material.IsLit();
        const auto texture = DrawTexture(static_cast<std::size_t>(sub));
        const Vector2 offset = material.mainTextureOffset(), scale = material.mainTextureScale();

        faces.clear();
        // Faces all in one plane cannot hide one another: their order is free.
        bool coplanar = FrameCachesEnabled();
        Vector3 planeNormal;
        float planeOffset = 0.0f, planeTolerance = 0.0f;
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const int ia = indices[t], ib = indices[t + 1], ic = indices[t + 2];
            if (ia >= vertexCount || ib >= vertexCount || ic >= vertexCount)
                continue; // edited after SetTriangles
            const Vector3 normal = Vector3::Cross(world[ib] - world[ia], world[ic] - world[ia]);
            const Vector3 view =
                context.orthographic() ? context.cameraForward() : world[ia] - context.cameraPosition();
            // The view vector runs from the camera towards the face, so a front face, whose normal
            // points back at the viewer, gives a negative product. Zero or more drops edge-on and
            // zero-area faces too.
            if (Vector3::Dot(normal, view) >= 0.0f)
                continue; // facing away
            const float za = local[ia].z, zb = local[ib].z, zc = local[ic].z;
            if (za > context.farPlane() && zb > context.farPlane() && zc > context.farPlane())
                continue;
            ClipVertex tri[3];
            const int ids[3] = {ia, ib, ic};
            if (!hasColors && lit) { // one shade for the whole face
                const Color shaded = context.Shade(base, normal);
                for (int k = 0; k < 3; ++k)
                    tri[k] = {local[ids[k]], hasUv ? mesh.uv[ids[k]] : Vector2(0, 0), shaded};
            } else {
                for (int k = 0; k < 3; ++k) {
                    const int id = ids[k];
                    const Color vertexColor = hasColors ? base * mesh.colors[id] : base;
                    tri[k] = {local[id], hasUv ? mesh.uv[id] : Vector2(0, 0),
                              lit ? context.Shade(vertexColor, normal) : vertexColor};
                }
            }
            Face face;
            face.count = ClipNear(tri, context.nearPlane(), face.v);
            if (face.count < 3)
                continue;
            // The mean of the corners before clipping, so cutting a face does not move it in the
            // order.
            face.depth = (za + zb + zc) / 3.0f;
            // The first kept face sets the plane and later ones are tested against it; one miss
            // turns the flag off for the rest of the sub-mesh. The tolerance grows with the
            // plane's distance from the origin, as float error does: at offset 9 it is 0.0001.
            if (coplanar) {
                if (faces.empty()) {
                    const float length = normal.magnitude();
                    // A length of zero, infinity or NaN gives no usable normal, so the sub-mesh is
                    // sorted; the negated test also catches NaN.
                    if (!(length > 0.0f) || !std::isfinite(length)) {
                        coplanar = false;
                    } else {
                        planeNormal = normal / length;
                        planeOffset = Vector3::Dot(planeNormal, world[ia]);
                        planeTolerance = 1e-5f * (1.0f + std::fabs(planeOffset));
                    }
                }
                for (int k = 0; coplanar && k < 3; ++k)
                    coplanar = std::fabs(Vector3::Dot(planeNormal, world[ids[k]]) - planeOffset) <= planeTolerance;
            }
            faces.push_back(face);
        }
        if (faces.empty())
            continue;
        // Painter's order, far first, faces at one depth as they come: sorted
        // by key, not by moving faces.
        order.clear();
        for (std::size_t i = 0; i < faces.size(); ++i)
            order.push_back({faces[i].depth, static_cast<int>(i)});
        if (!coplanar)
            std::stable_sort(order.begin(), order.end(),
                             [](const FaceKey& a, const FaceKey& b) { return a.depth > b.depth; });

        DrawList& list = context.list;
        list.BeginTriangles(context.view, gameObject()->name, base, texture);
        int next = 0;
        for (const FaceKey& key : order) {
            const Face& face = faces[static_cast<std::size_t>(key.index)];
            for (int k = 0; k < face.count; ++k) {
                // The v axis is flipped last, after scale and offset: v 0.1 with scale 2 and
                // offset 0.1 becomes 0.3, then 0.7.
                const Vector2 uv(face.v[k].uv.x * scale.x + offset.x, face.v[k].uv.y * scale.y + offset.y);
                list.AddVertex(context.CameraToPixel(face.v[k].local), Color32(face.v[k].color), {uv.x, 1.0f - uv.y});
            }
            // A face of four is split as a fan, 0 1 2 and 0 2 3. The variable next must advance by
            // exactly the vertices added, or every later index would point at the wrong face.
            list.AddTriangle(next, next + 1, next + 2);
            if (face.count == 4)
                list.AddTriangle(next, next + 2, next + 3);
            next += face.count;
        }
        list.EndTriangles();
    }
}

} // namespace engine
