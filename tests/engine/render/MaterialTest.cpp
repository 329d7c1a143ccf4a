/*
 * Checks which colours and properties reach the draw list when renderers share a material, own a
 * copy, carry a property block or use one material per sub-mesh. Most cases build a scene with
 * Run, change a material or block afterwards, step a frame and look commands up by object name.
 * The step matters, because the list shows such a change only once it has been built again.
 */
#include "RenderTestScene.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Shader.h"

using engine::Color;
using engine::Material;

namespace {

using MaterialTest = RenderTestScene;

TEST_F(MaterialTest, OwnMaterialIsMadeOnFirstAccessAndSharedOneStaysShared) {
    engine::SpriteRenderer *a = nullptr, *b = nullptr;
    auto shared = Material::Create("Sprites/Default");
    Run([&] {
        OrthoCamera();
        a = Square("A", Color::white(), {-1, 0, 0});
        b = Square("B", Color::white(), {1, 0, 0});
        a->SetSharedMaterial(shared);
        b->SetSharedMaterial(shared);
    });
    // The first access swaps the renderer's material for a copy, which sharedMaterial() returns
    // from then on.
    std::shared_ptr<Material> own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own); // made once
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetColor(Color::red());
    // Written after the split and in the other colour: were A still tied to the shared material,
    // it would turn blue as well.
    shared->SetColor(Color::blue());
    engine.StepFrames(1);
    EXPECT_TRUE(List().FromSource("A")[0]->color == Color::red());
    EXPECT_TRUE(List().FromSource("B")[0]->color == Color::blue());

    // A copy shares what the original drew with and makes its own copy when asked.
    engine::GameObject* copy = engine::Instantiate(a->gameObject());
    auto* copied = copy->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(copied->sharedMaterial(), own);
    // Owning a copy is not passed on by Instantiate. Though A already owned this material, the new
    // object has to make another before writing to it.
    EXPECT_NE(copied->material(), own);
}

TEST_F(MaterialTest, NamedPropertiesAndTemplateCopies) {
    Material m("Custom/Maze");
    m.SetColor("_Color1", Color::green());
    m.SetFloat("_FogStart", 12.5f);
    m.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    // An id and its name reach the same property: the value is set through the id here and read
    // back by name below.
    const int radius = engine::Shader::PropertyToID("_Radius");
    m.SetFloat(radius, 2.0f);
    EXPECT_TRUE(m.GetColor("_Color1") == Color::green());
    EXPECT_TRUE(m.color() == Color::white());
    EXPECT_FLOAT_EQ(m.GetFloat("_FogStart"), 12.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Radius"), 2.0f);
    EXPECT_TRUE(m.mainTextureOffset() == engine::Vector2(0.5f, 0.25f));
    EXPECT_TRUE(m.mainTextureScale() == engine::Vector2(1, 1));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    // Reading a property that was never set gives zero instead of failing.
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);

    auto copy = Material::Clone(m);
    copy->SetFloat("_FogStart", 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_FogStart"), 12.5f);
    EXPECT_EQ(copy->shader, "Custom/Maze");
}

TEST_F(MaterialTest, PropertyBlockOverridesOneRendererOnly) {
    engine::SpriteRenderer* a = nullptr;
    Run([&] {
        OrthoCamera();
        a = Square("A", Color::white(), {-1, 0, 0});
        Square("B", Color::white(), {1, 0, 0});
    });
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", Color::magenta());
    block.SetFloat("_Squash", 0.5f);
    a->SetPropertyBlock(block);
    engine.StepFrames(1);
    EXPECT_TRUE(List().FromSource("A")[0]->color == Color::magenta());
    EXPECT_TRUE(List().FromSource("B")[0]->color == Color::white());
    engine::MaterialPropertyBlock read;
    // The block can be read back whole, including a property that the colour checks above do not
    // touch.
    a->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_Squash"), 0.5f);
    EXPECT_EQ(a->sharedMaterial(), Material::Default()); // no copy was made
}

TEST_F(MaterialTest, SecondMaterialColoursTheSecondSubMesh) {
    engine::MeshRenderer* renderer = nullptr;
    Run([&] {
        OrthoCamera();
        engine::GameObject* object = engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Quad, "Stove");
        renderer = object->GetComponent<engine::MeshRenderer>();
        auto mesh = engine::PrimitiveMesh::Create(engine::PrimitiveType::Quad);
        // The six indices of the quad's two triangles are copied out first, since the calls below
        // rewrite the mesh's triangle lists.
        const std::vector<int> tris = mesh->triangles();
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles({tris[0], tris[1], tris[2]}, 0);
        mesh->SetTriangles({tris[3], tris[4], tris[5]}, 1);
        object->GetComponent<engine::MeshFilter>()->sharedMesh = mesh;
        renderer->SetSharedMaterials({Material::Create("Unlit/Color"), Material::Create("Unlit/Color")});
    });
    // Only the second entry is coloured. The first command staying white shows that each sub-mesh
    // takes the material at its own index.
    renderer->materials()[1]->SetColor(Color::red());
    engine.StepFrames(1);
    const auto commands = List().FromSource("Stove");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_TRUE(commands[0]->color == Color::white());
    EXPECT_TRUE(commands[1]->color == Color::red());
}

} // namespace
