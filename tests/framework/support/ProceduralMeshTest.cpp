// Index helpers, axis-facing quads and triangles, colour fills, copies,
// tangents, the alpha link and object replacement.
#include "SupportFixture.h"

#include "framework/support/meshes/LinkRendererAlphaToGroupAlpha.h"
#include "framework/support/meshes/ProceduralMeshUtility.h"
#include "framework/support/meshes/ReplaceByUtility.h"
#include "framework/support/meshes/vashkMeshColorUtility.h"
#include "framework/support/meshes/vashkMeshCopyUtility.h"
#include "framework/support/meshes/vashkMeshGizmosUtility.h"
#include "framework/support/meshes/vashkMeshTangentUtility.h"
#include "framework/support/meshes/vashkQuadMeshUtility.h"
#include "framework/support/meshes/vashkTriangleMeshUtility.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace vashk;
using engine::GameObject;
using engine::Vector3;

namespace {

// Compares generated geometry with hand-calculated corners, within a small tolerance because the
// values are products of floats. The first tests call the mesh helpers directly and need no scene.
// They build on each other, since the colour, copy, tangent and gizmo tests all start from a quad
// made by vashkQuadMeshUtility. The tests from MeshSceneTest onwards need a running scene for
// their game objects or debug lines.
void ExpectNear(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected, const std::string& what) {
    // A failed size check leaves this helper at once, so the loop cannot index past the shorter
    // list. The calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_LT((actual[i] - expected[i]).magnitude(), 1e-5f) << what << " vertex " << i;
}

TEST(ProceduralMeshUtility, QuadIndicesWithOffsetFlipAndArrayStart) {
    std::vector<int> list;
    ProceduralMeshUtility::AddQuad(list, 4, false);
    // The corner pattern is 0, 1, 3 and 3, 1, 2 with the offset added, so an offset of 4 gives 4,
    // 5, 7 and 7, 5, 6. Flipping swaps the last two indices of each triangle, which turns the face
    // to the other side.
    EXPECT_EQ(list, (std::vector<int>{4, 5, 7, 7, 5, 6}));
    list.clear();
    ProceduralMeshUtility::AddQuad(list, 4, true);
    EXPECT_EQ(list, (std::vector<int>{4, 7, 5, 7, 6, 5}));

    // The -1 filling reveals a write outside the six slots that start at index 6.
    std::vector<int> array(12, -1);
    int start = 6;
    ProceduralMeshUtility::AddQuad(array, start, 0, 1, 2, 3, 0, false);
    EXPECT_EQ(array, (std::vector<int>{-1, -1, -1, -1, -1, -1, 0, 1, 3, 3, 1, 2}));
    // The start is passed by reference and moves on by the six indices written, so a following
    // quad can continue from there.
    EXPECT_EQ(start, 12);
}

// The order of the corners matters as much as their positions, because it decides which side the
// quad faces. For Up, the edges from the first corner are (0,0,1) and (1,0,1), and their cross
// product is (0,1,0), the axis itself.
TEST(vashkQuadMeshUtility, QuadsFaceEachOfTheSixAxes) {
    struct Case {
        EMeshCreationAxis axis;
        std::vector<Vector3> vertices;
    };
    const float h = 0.5f;
    const std::vector<Case> cases{
        {EMeshCreationAxis::Up, {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}}},
        {EMeshCreationAxis::Down, {{h, 0, -h}, {h, 0, h}, {-h, 0, h}, {-h, 0, -h}}},
        {EMeshCreationAxis::Forward, {{h, -h, 0}, {h, h, 0}, {-h, h, 0}, {-h, -h, 0}}},
        {EMeshCreationAxis::Back, {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}}},
        {EMeshCreationAxis::Right, {{0, -h, -h}, {0, h, -h}, {0, h, h}, {0, -h, h}}},
        {EMeshCreationAxis::Left, {{0, -h, h}, {0, h, h}, {0, h, -h}, {0, -h, -h}}},
    };
    for (const Case& c : cases) {
        const auto mesh = vashkQuadMeshUtility::CreateQuadMesh(c.axis);
        const std::string what = "axis " + std::to_string(static_cast<int>(c.axis));
        ExpectNear(mesh->vertices, c.vertices, what);
        // The quad is split along the diagonal from corner 0 to corner 2, unlike AddQuad, which
        // splits it from 1 to 3.
        EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
        const Vector3 normal = vashkMeshCreationUtility::GetMeshCreationAxisVector(c.axis);
        ExpectNear(mesh->normals, std::vector<Vector3>(4, normal), what + " normals face the axis");
    }
    // A value outside the six axes still yields a usable set of vectors, and the third one points
    // up.
    EXPECT_EQ(vashkMeshCreationUtility::GetMeshCreationAxisVectors(static_cast<EMeshCreationAxis>(9))[2],
              (Vector3{0, 1, 0}));

    // The size is 2 by 1 and the centre moves to (3, 1), so x runs from 3 - 1 = 2 to 4 and y from
    // 1 - 0.5 = 0.5 to 1.5.
    const auto moved = vashkQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Back, {2, 1}, {3, 1});
    ExpectNear(moved->vertices, {{2, 0.5f, 0}, {2, 1.5f, 0}, {4, 1.5f, 0}, {4, 0.5f, 0}}, "offset honoured");
}

TEST(vashkTriangleMeshUtility, EquilateralAndIsocelesTriangles) {
    const auto equilateral =
        vashkTriangleMeshUtility::CreateTriangleMesh(ETriangleType::Equilateral, EMeshCreationAxis::Back, {2, 2});
    // The size is the diameter of the circle through the corners. A size of 2 gives radius 1, so
    // the tip is at y = 1, the base at y = -0.5 and its ends at x = ±0.866, which is the cosine of
    // 30 degrees.
    ExpectNear(equilateral->vertices, {{-0.8660254f, -0.5f, 0}, {0, 1, 0}, {0.8660254f, -0.5f, 0}}, "equilateral");
    const auto isoceles = vashkTriangleMeshUtility::CreateTriangleMesh(ETriangleType::Isoceles, EMeshCreationAxis::Up);
    // The isosceles shape fills its box instead: with the default size the base is 1 wide and the
    // tip stands 1 above it, centred on the origin.
    ExpectNear(isoceles->vertices, {{-0.5f, 0, -0.5f}, {0, 0, 0.5f}, {0.5f, 0, -0.5f}}, "isoceles");
    ExpectNear(isoceles->normals, std::vector<Vector3>(3, {0, 1, 0}), "isoceles normals");
    EXPECT_EQ(isoceles->uv.size(), 3u);
}

TEST(vashkMeshColorUtility, FillsAlphaAndIntensity) {
    auto mesh = vashkQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Up);
    vashkMeshColorUtility::SetVertexColorAlpha(mesh.get(), 0.25f);
    ASSERT_EQ(mesh->colors.size(), 4u);
    // On a fresh quad the other channels come out as white, so setting only the alpha does not
    // blacken the mesh.
    EXPECT_EQ(mesh->colors[0], engine::Color(1, 1, 1, 0.25f));
    vashkMeshColorUtility::SetVertexColorIntensity(mesh.get(), 0.5f);
    // Intensity writes the three colour channels and keeps the alpha of 0.25 from the step before.
    EXPECT_EQ(mesh->colors[3], engine::Color(0.5f, 0.5f, 0.5f, 0.25f));
    vashkMeshColorUtility::SetVertexColor(*mesh, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(mesh->colors[2], engine::Color(1, 0, 0, 1));
    auto buffer = vashkMeshColorUtility::CreateVertexColorBuffer(*mesh);
    EXPECT_EQ(buffer.size(), 4u);
    // This overload fills the caller's buffer and gives the mesh the same colours. The buffer must
    // match the vertex count, which is why it comes from CreateVertexColorBuffer.
    vashkMeshColorUtility::SetVertexColor(*mesh, engine::Color(0, 1, 0, 1), buffer);
    EXPECT_EQ(buffer[1], engine::Color(0, 1, 0, 1));
    EXPECT_EQ(mesh->colors, buffer);
    // A null mesh is accepted and ignored; the check is simply that the call returns.
    vashkMeshColorUtility::SetVertexColorAlpha(nullptr, 1.0f);
}

TEST(vashkMeshCopyUtility, CopiesEverySubMeshAndTheVertexData) {
    auto source = vashkQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Up);
    source->name = "Source";
    // The second uv set is filled so that its comparison below has real data to find.
    source->uv2 = source->uv;
    vashkMeshColorUtility::SetVertexColor(*source, engine::Color(0.2f, 0.4f, 0.6f, 1));
    source->SetSubMeshCount(2);
    // The second sub-mesh uses lines, so a copy that treated all indices as triangles would fail
    // on the topology.
    source->SetIndices({0, 1, 2, 3}, engine::MeshTopology::Lines, 1);
    auto copy = vashkMeshCopyUtility::CopyMesh(*source);
    EXPECT_EQ(copy->vertices, source->vertices);
    EXPECT_EQ(copy->normals, source->normals);
    EXPECT_EQ(copy->uv2, source->uv2);
    EXPECT_EQ(copy->colors, source->colors);
    EXPECT_EQ(copy->name, "Source");
    // The checks after this read sub-mesh 1, so the test stops here if it was not copied.
    ASSERT_EQ(copy->subMeshCount(), 2);
    EXPECT_EQ(copy->GetTopology(1), engine::MeshTopology::Lines);
    EXPECT_EQ(copy->GetIndices(1), (std::vector<int>{0, 1, 2, 3}));

    engine::Mesh empty;
    // The target already holds a quad and two sub-meshes, which shows that old data is removed and
    // not merged with the source.
    vashkMeshCopyUtility::CopyMesh(empty, *copy);
    EXPECT_TRUE(copy->vertices.empty()) << "an empty source leaves the target cleared";
}

TEST(vashkMeshTangentUtility, TangentsFollowTheUvsAndDegenerateUvsAddNothing) {
    auto quad = vashkQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Back);
    vashkMeshTangentUtility::CalculateMeshTangents(*quad);
    ASSERT_EQ(quad->tangents.size(), 4u);
    for (const auto& t : quad->tangents) {
        EXPECT_NEAR(t.x, 1.0f, 1e-5f); // u runs along the width direction (right)
        EXPECT_NEAR(t.y, 0.0f, 1e-5f);
        // The w component holds only the handedness of the tangent frame, so it is exactly 1 or
        // -1.
        EXPECT_EQ(std::abs(t.w), 1.0f);
    }

    // A second triangle over the same vertices with collinear uvs changes nothing.
    auto extended = vashkMeshCopyUtility::CopyMesh(*quad);
    // The new vertex is used only by the degenerate triangle. Its uv (0.5, 0.5) lies halfway
    // between those of vertices 0 and 2, so the uv area is 1 * 0.5 - 0.5 * 1 = 0, and dividing by
    // it would spoil the tangents.
    extended->vertices.push_back({5, 5, 0});
    extended->normals.push_back({0, 0, -1});
    extended->uv.push_back({0.5f, 0.5f});
    extended->uv[3] = quad->uv[3];
    auto withDegenerate = quad->triangles();
    // The reference mesh has the same five vertices but only the quad's triangles, so a difference
    // can come only from the added triangle.
    auto plain = vashkMeshCopyUtility::CopyMesh(*extended);
    plain->SetTriangles(withDegenerate);
    // uv of vertices 0, 2 and 4: (0,0), (1,1), (0.5,0.5) lie on one line.
    withDegenerate.insert(withDegenerate.end(), {0, 2, 4});
    extended->SetTriangles(withDegenerate);
    vashkMeshTangentUtility::CalculateMeshTangents(*extended);
    vashkMeshTangentUtility::CalculateMeshTangents(*plain);
    // Only the four shared vertices are compared. Vertices 0 and 2 also belong to the added
    // triangle and would show its influence.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(extended->tangents[i].x, plain->tangents[i].x, 1e-6f);
        EXPECT_NEAR(extended->tangents[i].w, plain->tangents[i].w, 1e-6f);
    }
}

struct MeshSceneTest : SupportFixture {
    MeshSceneTest() {
        // An empty build is enough, because the tests create their objects directly afterwards.
        Build([] {});
    }
};

TEST_F(MeshSceneTest, NormalsGizmoDrawsInTheGivenColour) {
    engine::Application::SetDevelopmentBuild(true);
    auto quad = vashkQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Up);
    vashkMeshGizmosUtility::DrawNormalsGizmos(quad.get(), engine::Color::green(), 2.0f);
    const auto& lines = engine::Debug::Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].colour, engine::Color::green());
    // Each line starts at its vertex and runs along the normal for the given length, here from
    // (-0.5, 0, -0.5) to (-0.5, 2, -0.5).
    EXPECT_EQ(lines[0].to, quad->vertices[0] + (Vector3{0, 2, 0}));
    engine::Application::SetDevelopmentBuild(false);
}

TEST_F(MeshSceneTest, GroupAlphaFollowsTheElementByScale) {
    GameObject* object = GameObject::CreateWith<engine::RectTransform>("Faded");
    auto* image = object->AddComponent<engine::Image>();
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* link = object->AddComponent<LinkRendererAlphaToGroupAlpha>();
    link->rendererFrom = image;
    link->groupTo = group;
    struct Case {
        float scale, rendererAlpha, groupAlpha;
    };
    // The group alpha is 1 - scale * (1 - renderer alpha). With scale 0.5 and alpha 0 this gives
    // 0.5, and with scale 0 the group stays fully visible whatever the element does.
    for (const Case& c : {Case{1, 0.3f, 0.3f}, Case{0.5f, 0, 0.5f}, Case{0, 0, 1}}) {
        link->scale = c.scale;
        image->SetColor(engine::Color(image->color().r, image->color().g, image->color().b, c.rendererAlpha));
        // The link works during the frame update, so a step must pass between setting the colour
        // and reading the group.
        engine.Step(0.02f);
        EXPECT_FLOAT_EQ(group->alpha(), c.groupAlpha) << "scale " << c.scale;
    }
}

TEST_F(MeshSceneTest, ReplaceByPutsACloneInThePlaceOfTheObject) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject::Create("Before", parent->transform());
    // The target stands between two siblings, so index 1 cannot come from simply adding the clone
    // as first or last child.
    GameObject* target = GameObject::Create("Target", parent->transform());
    GameObject::Create("After", parent->transform());
    target->transform()->SetLocalPosition({1, 2, 3});
    target->transform()->SetLocalScale({2, 2, 2});
    // An inactive target shows that the clone takes over the active state, since the model itself
    // is active.
    target->SetActive(false);
    GameObject* model = GameObject::Create("Model");
    model->transform()->SetLocalScale({3, 3, 3});
    GameObject::Create("ModelChild", model->transform());

    // Without a model there is nothing to put in its place, so the call returns null and must not
    // remove the target.
    EXPECT_EQ(ReplaceBy::ReplaceByUtility::ReplaceBy(target, nullptr, false), nullptr);
    EXPECT_EQ(target->transform()->parent(), parent->transform()) << "left in place";

    GameObject* clone = ReplaceBy::ReplaceByUtility::ReplaceBy(target, model, false);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "Target");
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_EQ(clone->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(clone->transform()->localPosition(), (Vector3{1, 2, 3}));
    // The last argument decides whose scale counts. False gives the clone the target's (2, 2, 2),
    // and true in the list call below keeps the model's (3, 3, 3).
    EXPECT_EQ(clone->transform()->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(clone->transform()->childCount(), 1);
    // No frame has passed since the call. A removal put off to the end of the frame would still
    // show four children.
    EXPECT_EQ(parent->transform()->childCount(), 3) << "the replaced object went at once";

    std::vector<GameObject*> created;
    // The clone is now the object being replaced, so its pointer must not be used after this call.
    // The new object is reached through the created list.
    ReplaceBy::ReplaceByUtility::ReplaceBy({clone}, model, &created, true);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->transform()->localScale(), (Vector3{3, 3, 3}));
}

} // namespace
