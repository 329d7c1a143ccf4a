/*
 * Checks how meshes become triangles in the draw list: winding, culling, depth order, shading,
 * near-plane cutting and deformation. Most cases build a small scene with Run and then read the
 * commands and vertices of the resulting frame by object name. Expected positions are pixels on a
 * screen 960 high with its centre at y = 480 and y growing downwards. An orthographic unit is 96
 * pixels.
 */
#include "RenderTestScene.h"

#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

using engine::Color;
using engine::Color32;
using engine::PrimitiveMesh;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// Both helpers create objects in the scene, so the tests call them from inside the callback given
// to Run.
class MeshDrawTest : public RenderTestScene {
protected:
    static engine::MeshRenderer* Cube(const std::string& name, Vector3 position, const Color& color) {
        engine::GameObject* object = PrimitiveMesh::CreateObject(PrimitiveType::Cube, name);
        object->transform()->SetPosition(position);
        auto* renderer = object->GetComponent<engine::MeshRenderer>();
        // material() gives this cube a copy of its own, so colouring it leaves other cubes alone.
        renderer->material()->SetColor(color);
        return renderer;
    }
    static void Sun(Vector3 euler, float intensity = 1.0f) {
        engine::GameObject* object = engine::GameObject::Create("Sun");
        object->transform()->SetEulerAngles(euler);
        object->AddComponent<engine::Light>()->intensity = intensity;
    }
};

TEST_F(MeshDrawTest, PrimitivesHaveTheirSizesAndFaceOutwards) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
        bool closed;
    };
    const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}, true},     {PrimitiveType::Sphere, {1, 1, 1}, true},
                          {PrimitiveType::Cylinder, {1, 2, 1}, true}, {PrimitiveType::Capsule, {1, 2, 1}, true},
                          {PrimitiveType::Plane, {10, 0, 10}, false}, {PrimitiveType::Quad, {1, 1, 0}, false}};
    for (const Case& c : cases) {
        const auto mesh = PrimitiveMesh::Create(c.type);
        SCOPED_TRACE(mesh->name);
        const Vector3 size = mesh->bounds.size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(size.y, c.size.y, 1e-4f);
        EXPECT_NEAR(size.z, c.size.z, 1e-4f);
        EXPECT_TRUE(mesh->bounds.center == Vector3::zero());
        const std::vector<int> tris = mesh->triangles();
        // Without this an empty mesh would pass, as the loop would have nothing to check.
        ASSERT_FALSE(tris.empty());
        ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 a = mesh->vertices[tris[i]], b = mesh->vertices[tris[i + 1]], d = mesh->vertices[tris[i + 2]];
            // The order of the corners sets the sign. For (0,0,0), (0,1,0), (1,0,0) the product is
            // (0,0,-1), facing a camera that looks along +z.
            const Vector3 faceNormal = Vector3::Cross(b - a, d - a);
            // The winding agrees with the stored normals, and closed shapes point out.
            ASSERT_GT(Vector3::Dot(faceNormal, mesh->normals[tris[i]]), 0.0f) << "triangle " << i / 3;
            // For a shape centred on the origin, a triangle's middle also serves as the direction
            // outwards. The plane and the quad pass through the origin, where this product is 0,
            // so they are left out.
            if (c.closed) {
                ASSERT_GT(Vector3::Dot(faceNormal, (a + b + d) / 3.0f), 0.0f) << "triangle " << i / 3;
            }
        }
    }
}

TEST_F(MeshDrawTest, OnlyFrontFacesAreDrawnAndFarMeshesFirst) {
    Run([] {
        engine::Camera* camera = OrthoCamera();
        camera->orthographic = false;
        // Created before the far cube, so the expected order cannot come from the order of
        // creation.
        Cube("Near", {0, 0, 0}, Color::red());
        Cube("Far", {0.5f, 0.5f, 5}, Color::blue());
    });
    const engine::DrawList& list = List();
    std::vector<std::string> order;
    for (const auto& c : list.commands)
        if (c.kind == engine::DrawKind::Triangles)
            order.push_back(c.source);
    EXPECT_EQ(order, (std::vector<std::string>{"Far", "Near"}));
    // Looking straight at the near cube, only its front face shows.
    const auto& near = *list.FromSource("Near")[0];
    // One face is two triangles, 6 indices of the cube's 36.
    EXPECT_EQ(near.indexCount, 6u);
    // The front face at z = -0.5 is 9.5 units away.
    const float perUnit = 960.0f / (2.0f * 9.5f * std::tan(30.0f * 3.14159265f / 180.0f));
    // With a half angle of 30 degrees, 9.5 units away the view is 2 * 9.5 * tan(30) = 10.97 units
    // high, so the one-unit face covers about 87.5 pixels.
    const engine::Rect bounds = list.Bounds(near);
    EXPECT_NEAR(bounds.width, perUnit, 0.05f);
    EXPECT_NEAR(bounds.center().x, 270, 0.01f);
}

TEST_F(MeshDrawTest, FlatShadingByTheDirectionalLight) {
    // The reds follow 255 * (0.4 + 0.6 * intensity * cosine), where the cosine is between the
    // light and the face. A quarter intensity head on and half intensity at 60 degrees both give
    // 0.4 + 0.6 * 0.25 = 0.55, which is 140.
    struct Case {
        const char* name;
        Vector3 lightEuler;
        float intensity;
        std::uint8_t red;
    };
    // Front face normal is -z. Ambient 0.4 of the colour shows without direct light.
    const Case cases[] = {{"light along +z", {0, 0, 0}, 1.0f, 255},
                          {"light from above", {90, 0, 0}, 1.0f, 102},
                          {"quarter intensity", {0, 0, 0}, 0.25f, 140},
                          {"light at 60 degrees, half intensity", {0, 60, 0}, 0.5f, 140},
                          {"light at 60 degrees, double intensity", {0, 60, 0}, 2.0f, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&] {
            OrthoCamera();
            Cube("Box", {0, 0, 0}, Color::red());
            Sun(c.lightEuler, c.intensity);
        });
        const auto& box = *List().FromSource("Box")[0];
        EXPECT_EQ(List().vertices[box.firstVertex].color.r, c.red);
        EXPECT_EQ(List().vertices[box.firstVertex].color.g, 0);
    }
}

TEST_F(MeshDrawTest, UnlitShaderAndVertexColoursAndTextureOffset) {
    Run([] {
        OrthoCamera();
        // This light runs along the quad's surface and would leave a lit one at 0.4 of its colour.
        // Getting the full vertex colour, 0.5 as 128, shows that the unlit shader ignores it.
        Sun({90, 0, 0});
        engine::MeshRenderer* quad = Cube("Quad", {0, 0, 0}, Color::white());
        auto mesh = PrimitiveMesh::Create(PrimitiveType::Quad);
        mesh->colors.assign(mesh->vertices.size(), Color(0.5f, 1, 1, 1));
        // The helper made a cube; its mesh is replaced here, and its material a few lines down.
        quad->GetComponent<engine::MeshFilter>()->SetMesh(mesh);
        auto material = engine::Material::Create("Unlit/Texture");
        material->SetMainTexture(engine::Texture2D::Create(4, 4));
        material->SetMainTextureOffset({0.25f, 0});
        quad->SetSharedMaterial(material);
    });
    const engine::DrawList& list = List();
    const auto& quad = *list.FromSource("Quad")[0];
    ASSERT_TRUE(quad.texture);
    const engine::DrawVertex& v = list.vertices[quad.firstVertex];
    EXPECT_TRUE(v.color == Color32(128, 255, 255, 255));
    // Starts above any u in the quad, whose own smallest u is 0, so the minimum found is the
    // offset itself.
    float minU = 10;
    for (std::uint32_t i = 0; i < quad.vertexCount; ++i)
        minU = std::min(minU, list.vertices[quad.firstVertex + i].uv.x);
    EXPECT_FLOAT_EQ(minU, 0.25f);
}

TEST_F(MeshDrawTest, TrianglesCrossingTheNearPlaneAreCut) {
    Run([] {
        engine::Camera* camera = OrthoCamera();
        camera->orthographic = false;
        engine::GameObject* floor = PrimitiveMesh::CreateObject(PrimitiveType::Plane, "Floor");
        floor->transform()->SetPosition({0, -2, -10});
    });
    const auto found = List().FromSource("Floor");
    ASSERT_EQ(found.size(), 1u);
    // The floor runs from 5 units behind the camera to 5 in front: every vertex
    // lands at a finite place below the horizon.
    for (std::uint32_t i = 0; i < found[0]->vertexCount; ++i) {
        // Perspective divides by depth, so a corner level with the camera would go to infinity and
        // one behind it would flip above the horizon at y = 480. Cutting first prevents both.
        const auto& p = List().vertices[found[0]->firstVertex + i].position;
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_GE(p.y, 480.0f);
    }
}

TEST_F(MeshDrawTest, MeshEditsAreChecked) {
    engine::LogCapture log;
    auto mesh = engine::Mesh::Create("edited");
    mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh->SetTriangles({0, 1, 2});
    // Three vertices allow indices 0 to 2, so this list is refused, as is the next one for not
    // being a multiple of three. The first triangle has to survive both.
    mesh->SetTriangles({0, 1, 3});
    EXPECT_TRUE(log.Contains("index 3"));
    mesh->SetTriangles({0, 1});
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    mesh->RecalculateNormals();
    EXPECT_TRUE(mesh->normals[0] == Vector3(0, 0, -1));
    EXPECT_TRUE(mesh->bounds.size() == Vector3(1, 1, 0));

    // Vertices taken away after the triangles were set: drawing skips them.
    Run([&] {
        OrthoCamera();
        engine::GameObject* object = engine::GameObject::Create("Shrunk");
        object->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        object->AddComponent<engine::MeshRenderer>();
        // The triangle still names vertex 2, which no longer exists when the frame is drawn. The
        // filter holds this same mesh, so the shrinking reaches it.
        mesh->vertices.resize(2);
    });
    EXPECT_TRUE(List().FromSource("Shrunk").empty());
}

} // namespace

namespace {

// "_Squash" and "_Radius" in a renderer's property block deform the drawn mesh along its local y.
TEST_F(MeshDrawTest, TheSquashPropertiesDeformTheDrawnMesh) {
    // Height is 1 - squash and width is 1 + squash / 2. A squash of 0.5 makes the 96-pixel face 48
    // high and 120 wide; -0.5 stretches it to 144 by 72.
    struct Case {
        float squash;
        float height;  // of the front face, in units
        float width;
    };
    const Case cases[] = {{0.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 1.25f}, {-0.5f, 1.5f, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.squash);
        Run([&c] {
            OrthoCamera();
            engine::MeshRenderer* cube = Cube("Cube", {0, 0, 0}, Color::white());
            engine::MaterialPropertyBlock block;
            block.SetFloat("_Squash", c.squash);
            // Half the cube's height, which puts the fixed level y = -radius exactly at its bottom
            // face.
            block.SetFloat("_Radius", 0.5f);
            cube->SetPropertyBlock(block);
        });
        const engine::Rect bounds = List().Bounds(*List().FromSource("Cube")[0]);
        EXPECT_NEAR(bounds.height, 96.0f * c.height, 0.1f);
        EXPECT_NEAR(bounds.width, 96.0f * c.width, 0.1f);
        // The bottom (y = -radius) stays where it was: 0.5 units under the centre of the screen.
        EXPECT_NEAR(bounds.yMax(), 480.0f + 48.0f, 0.1f);
    }
}

} // namespace
