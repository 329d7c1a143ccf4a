// Bezier curves: sampling, measuring and walking, and the collider outline,
// height surface and placement built on them.
#include "SupportFixture.h"

#include "framework/support/curves/BezierCurve.h"
#include "framework/support/curves/BezierCurve_2DCollider.h"
#include "framework/support/curves/BezierCurve_2DMesh_HeightSurface.h"
#include "framework/support/curves/BezierCurve_PlaceTransforms.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/MeshFilter.h"

using namespace vashk;
using engine::GameObject;
using engine::Vector3;

namespace {

// Builds small curves from point and handle objects and compares samples, lengths, meshes,
// outlines and placements with values that can be worked out by hand. Curve creates the hierarchy
// and refreshes the point list; Arch and Line are the two shapes most tests use, one for its
// height and one because distance and parameter agree on it. The components built on a curve are
// then attached and their output is read back. Positions are compared by distance, with a
// tolerance of 1e-4, since the sampling is done in floats.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what = {}) {
    EXPECT_LT((actual - expected).magnitude(), 1e-4f)
        << what << " (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

struct BezierCurveTest : SupportFixture {
    BezierCurveTest() {
        Build([] {});
    }

    // Points at `positions`; each handle is given as an offset (none when zero).
    BezierCurve* Curve(const std::vector<Vector3>& positions, const std::vector<std::pair<Vector3, Vector3>>& handles,
                       const std::string& name = "Curve") {
        GameObject* root = GameObject::Create(name);
        auto* curve = root->AddComponent<BezierCurve>();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // Points are children of the curve's root but are placed in world space, as are the
            // handles under each point.
            GameObject* pointObject = GameObject::Create("P", root->transform());
            pointObject->transform()->SetPosition(positions[i]);
            auto* point = pointObject->AddComponent<BezierPoint>();
            auto handle = [&](const Vector3& offset) -> BezierTangentPoint* {
                // A zero offset gives a null handle, so a handle lying exactly on its point cannot
                // be requested this way.
                if (offset == Vector3::zero())
                    return nullptr;
                GameObject* h = GameObject::Create("H", pointObject->transform());
                h->transform()->SetPosition(positions[i] + offset);
                return h->AddComponent<BezierTangentPoint>();
            };
            point->leftTangent = handle(handles[i].first);
            point->rightTangent = handle(handles[i].second);
        }
        // Has to follow the loop, because it collects the child points that exist when it is
        // called.
        curve->RefreshPoints();
        return curve;
    }
    // The control points are (0,0), (1,1), (2,1) and (3,0), a symmetric arch.
    BezierCurve* Arch() { return Curve({{0, 0, 0}, {3, 0, 0}}, {{{}, {1, 1, 0}}, {{-1, 1, 0}, {}}}); }
    // A straight line whose handles sit at thirds: the parameter runs evenly along it.
    BezierCurve* Line(float length) {
        // For length 3 the control points lie at x = 0, 1, 2 and 3, so p = 0.25 gives x = 0.75.
        return Curve({{0, 0, 0}, {length, 0, 0}}, {{{}, {length / 3, 0, 0}}, {{-length / 3, 0, 0}, {}}});
    }
};

TEST_F(BezierCurveTest, SamplesATwoPointArch) {
    BezierCurve* curve = Arch();
    // At p = 0.5 the cubic weights are 1, 3, 3 and 1 over 8: x = (3 + 6 + 3) / 8 = 1.5 and y = (3
    // + 3) / 8 = 0.75.
    ExpectNear(curve->GetPoint(0.5f), {1.5f, 0.75f, 0});
    ExpectNear(curve->GetPoint(1.0f), {3, 0, 0});
    const auto vertices = curve->ComputeVertices();
    // Ten samples for the one segment, both ends included, so neighbours are 1/9 apart in the
    // parameter.
    ASSERT_EQ(vertices.size(), 10u);
    ExpectNear(vertices.front(), {0, 0, 0});
    ExpectNear(vertices.back(), {3, 0, 0});
    ExpectNear(curve->GetTangent(0.0f), {3, 3, 0}, "start tangent: 3 x (handle - point)");
    // No segment starts at p = 1, so the last one has to answer: 3 x ((3,0) - (2,1)) = (3,-3).
    ExpectNear(curve->GetTangent(1.0f), {3, -3, 0}, "end tangent of the last segment");
    EXPECT_EQ(curve->ComputeTangents().size(), 10u);
}

TEST_F(BezierCurveTest, ThreePointsShareTheParameterEquallyAndRepeatTheMiddlePoint) {
    // The segments are 1 and 10 long, yet each takes half of the parameter range: it is divided by
    // segment, not by distance.
    BezierCurve* curve = Curve({{0, 0, 0}, {1, 0, 0}, {11, 0, 0}}, {{{}, {}}, {{}, {}}, {{}, {}}});
    ExpectNear(curve->GetPoint(0.5f), {1, 0, 0}, "0.5 starts the second segment");
    EXPECT_GT(curve->GetPoint(0.75f).x, 1.0f);
    const auto vertices = curve->ComputeVertices();
    // Each segment samples both of its ends, so 2 x 10 vertices include the middle point twice, at
    // 9 and 10. Code that walks the vertices must accept a zero-length step there.
    ASSERT_EQ(vertices.size(), 20u);
    ExpectNear(vertices[9], {1, 0, 0});
    ExpectNear(vertices[10], {1, 0, 0});
}

TEST_F(BezierCurveTest, OutOfRangeParametersAndDegenerateCurvesAreSafe) {
    BezierCurve* curve = Arch();
    // Parameters outside 0 to 1 are clamped to the nearer end, for points and tangents alike.
    ExpectNear(curve->GetPoint(-0.5f), {0, 0, 0});
    ExpectNear(curve->GetPoint(7.0f), {3, 0, 0});
    ExpectNear(curve->GetTangent(-1.0f), curve->GetTangent(0.0f));
    BezierCurve* single = Curve({{2, 2, 2}}, {{{}, {}}}, "Single");
    for (float p : {-1.0f, 0.0f, 0.3f, 1.0f})
        ExpectNear(single->GetPoint(p), {2, 2, 2}, "one point");
    // One point makes no segment, so there is nothing to sample, although GetPoint still answers
    // with that point.
    EXPECT_TRUE(single->ComputeVertices().empty());
    GameObject* emptyObject = GameObject::Create("Empty");
    emptyObject->transform()->SetPosition({5, 0, 0});
    auto* empty = emptyObject->AddComponent<BezierCurve>();
    ExpectNear(empty->GetPoint(0.5f), {5, 0, 0}, "no point: the curve's own position");

    // With one sample there is no interval to divide the range by, so the spacing 1 / (n - 1)
    // cannot be used.
    curve->verticesBySegment = 1;
    const auto sampled = curve->ComputeVertices();
    ASSERT_EQ(sampled.size(), 1u);
    ExpectNear(sampled[0], {0, 0, 0}, "a single sample takes p = 0");
}

TEST_F(BezierCurveTest, LengthAndWalkingByDistance) {
    BezierCurve* line = Line(3.0f);
    // A length needs at least two samples; with none or one the result is exactly 0.
    EXPECT_EQ(line->GetCurveLengthApproximation(0), 0.0f);
    EXPECT_EQ(line->GetCurveLengthApproximation(1), 0.0f);
    EXPECT_NEAR(line->GetCurveLengthApproximation(100), 3.0f, 1e-3f);

    // Starts outside the valid range, so an output that was not written would show.
    float end = -1.0f;
    ExpectNear(line->GetPointAlongTheCurve(0.25f, 0.0f, end), line->GetPoint(0.25f));
    EXPECT_EQ(end, 0.25f);
    // Only 2.25 units remain after p = 0.25, so a walk of 10 stops at the end of the curve and
    // reports 1.
    ExpectNear(line->GetPointAlongTheCurve(0.25f, 10.0f, end), {3, 0, 0});
    EXPECT_EQ(end, 1.0f);
    // A step of 0 could never advance, so the walk has to give up and return its start.
    ExpectNear(line->GetPointAlongTheCurve(0.5f, 1.0f, end, 0.0f), line->GetPoint(0.5f), "a step of 0");
    EXPECT_EQ(end, 0.5f);
    line->GetPointAlongTheCurve(0.0f, 1.5f, end, 0.01f);
    // 1.5 of 3 units is p = 0.5. The walk moves in steps of 0.01, so the tolerance allows it to be
    // one step off.
    EXPECT_NEAR(end, 0.5f, 0.011f);
}

TEST_F(BezierCurveTest, HeightSurfaceLayoutWithAndWithoutSkin) {
    BezierCurve* curve = Arch();
    GameObject* holder = GameObject::Create("Surface");
    holder->AddComponent<engine::MeshFilter>();
    auto* surface = holder->AddComponent<BezierCurve_2DMesh_HeightSurface>();
    surface->bezierCurve = curve;
    surface->bottomHeight = -1.0f;
    surface->vertexColorMode = EVertexColorMode::Gradient;
    surface->topColor = engine::Color::red();
    surface->Rebuild();
    auto mesh = holder->GetComponent<engine::MeshFilter>()->sharedMesh;
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, "Curve_HeightSurface");
    // A row of 10 vertices on the curve and a row of 10 below it. The 9 quads between them take
    // two triangles each: 9 x 2 x 3 = 54 indices.
    EXPECT_EQ(mesh->vertexCount(), 20);
    EXPECT_EQ(mesh->triangles().size(), 54u);
    // The bottom row follows the whole top row, so vertex i + 10 lies under vertex i.
    EXPECT_EQ(mesh->vertices[10], (Vector3{0, -1, 0}));
    EXPECT_EQ(mesh->colors32()[0], engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(mesh->colors32()[10], engine::Color32(0, 0, 0, 255));
    // Has to be a copy: the next rebuild writes into this same mesh.
    const std::vector<int> unflipped = mesh->triangles();
    EXPECT_EQ((std::vector<int>(unflipped.begin(), unflipped.begin() + 6)), (std::vector<int>{0, 1, 10, 10, 1, 11}));
    surface->flip = true;
    surface->Rebuild();
    EXPECT_EQ(holder->GetComponent<engine::MeshFilter>()->sharedMesh, mesh) << "the same mesh, rebuilt";
    const std::vector<int> flipped = mesh->triangles();
    // Flipping keeps the first index of each triangle and swaps the other two, which reverses the
    // winding and so the side that faces the viewer.
    for (std::size_t t = 0; t < flipped.size(); t += 3) {
        EXPECT_EQ(flipped[t], unflipped[t]);
        EXPECT_EQ(flipped[t + 1], unflipped[t + 2]);
        EXPECT_EQ(flipped[t + 2], unflipped[t + 1]);
    }

    // A skin adds a third row, hence 30 vertices and two strips of 54 indices. Its sign decides
    // where the band lies: 0.1 puts the rows at 0.1 and 0 at the start of the curve, -0.1 puts
    // them at 0 and -0.1. The bottom row stays at -1 either way.
    for (float skin : {0.1f, -0.1f}) {
        surface->skinThickness = skin;
        surface->Rebuild();
        EXPECT_EQ(mesh->vertexCount(), 30) << skin;
        EXPECT_EQ(mesh->triangles().size(), 108u) << skin;
        const float topRowY = skin > 0 ? 0.1f : 0.0f;
        EXPECT_NEAR(mesh->vertices[0].y, topRowY, 1e-6f) << skin;
        EXPECT_NEAR(mesh->vertices[10].y, topRowY - 0.1f, 1e-6f) << skin;
        EXPECT_EQ(mesh->vertices[20].y, -1.0f);
    }
}

TEST_F(BezierCurveTest, ColliderOutlineIsInTheCollidersLocalSpace) {
    BezierCurve* curve = Arch();
    curve->transform()->SetPosition({0, 0, 0});
    GameObject* object = curve->gameObject();
    // The points were placed in world space; moving the root moves them along.
    object->transform()->SetPosition({1, 2, 0});
    auto* edge = object->AddComponent<engine::EdgeCollider2D>();
    // Added after the edge collider it fills; the outline is expected at once, with no frame
    // stepped.
    object->AddComponent<BezierCurve_2DCollider>();
    ASSERT_EQ(edge->points().size(), 10u);
    // In world space the ends are now at x = 1 and 4. The collider's points must leave out the
    // root's move, or it would be applied twice.
    EXPECT_NEAR(edge->points().front().x, 0.0f, 1e-4f);
    EXPECT_NEAR(edge->points().back().x, 3.0f, 1e-4f);
    EXPECT_NEAR(edge->points()[5].y, curve->transform()->InverseTransformPoint(curve->ComputeVertices()[5]).y, 1e-5f);
}

TEST_F(BezierCurveTest, PlacementByPercentAndBySpacing) {
    BezierCurve* line = Line(2.5f);
    GameObject* holder = GameObject::Create("Placed");
    for (int i = 0; i < 4; ++i)
        GameObject::Create("Child", holder->transform());
    auto* place = holder->AddComponent<BezierCurve_PlaceTransforms>();
    place->bezierCurve = line;
    place->Place();
    // Four children divide the range into three equal parts, with the first and last exactly on
    // the ends.
    EXPECT_EQ(place->percents, (std::vector<float>{0.0f, 1.0f / 3, 2.0f / 3, 1.0f}));
    ExpectNear(holder->transform()->GetChild(3)->position(), {2.5f, 0, 0});

    place->placementMode = EPlacementMode::Spacing;
    place->Place();
    ASSERT_EQ(place->percents.size(), 4u);
    EXPECT_EQ(place->GetPercent(0), 0.0f);
    // The line is 2.5 long, so one unit is 0.4 of it. The second tolerance is wider because each
    // position is walked from the one before and the step errors add up.
    EXPECT_NEAR(place->GetPercent(1), 0.4f, 0.011f);
    EXPECT_NEAR(place->GetPercent(2), 0.8f, 0.021f);
    // A third unit would reach 1.2, past the end, so the last child is held at 1.
    EXPECT_EQ(place->GetPercent(3), 1.0f);
    ExpectNear(holder->transform()->GetChild(3)->position(), {2.5f, 0, 0});
}

TEST_F(BezierCurveTest, RefreshPointsTakesActivePointsInHierarchyOrderAndNamesThem) {
    BezierCurve* curve = Curve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{{}, {}}, {{}, {}}, {{}, {}}});
    curve->transform()->GetChild(1)->gameObject()->SetActive(false);
    curve->autoName = true;
    // The list is built anew, not updated: the inactive child drops out and the names count only
    // the points kept, so the third child becomes "2".
    curve->RefreshPoints();
    ASSERT_EQ(curve->points.size(), 2u);
    EXPECT_EQ(curve->points[0]->gameObject()->name, "1");
    EXPECT_EQ(curve->points[1]->gameObject()->name, "2");
    ExpectNear(curve->points[1]->transform()->position(), {2, 0, 0});
}

} // namespace

namespace {

TEST_F(BezierCurveTest, GizmosDrawTheCurveTangentsPointsAndHandlesAsDebugLines) {
    // A global switch, turned on for the debug lines counted here and off again at the end.
    engine::Application::SetDevelopmentBuild(true);
    BezierCurve* curve = Arch();
    curve->DrawGizmos();
    EXPECT_EQ(engine::Debug::Lines().size(), 9u) << "between consecutive vertices";
    curve->gizmo.displayTangents = true;
    curve->DrawGizmos();
    // The lines accumulate over the calls: 9 from the first draw, then 9 for the curve and 9
    // tangents from the second.
    EXPECT_EQ(engine::Debug::Lines().size(), 9u + 9u + 9u) << "one tangent per vertex but the last";
    const std::size_t before = engine::Debug::Lines().size();
    curve->points[0]->DrawGizmos();
    // The sphere is three circles of 16 segments. The first point of the arch has only a right
    // handle, hence one more line, and it is drawn last, so the colour check below reads it.
    EXPECT_EQ(engine::Debug::Lines().size(), before + 3 * 16 + 1) << "sphere and one handle line";
    EXPECT_EQ(engine::Debug::Lines().back().colour, engine::Color::cyan());
    curve->points[0]->rightTangent->DrawGizmos(engine::Color::red());
    EXPECT_EQ(engine::Debug::Lines().size(), before + 3 * 16 + 1 + 12) << "the cube's edges";
    engine::Application::SetDevelopmentBuild(false);
}

} // namespace
