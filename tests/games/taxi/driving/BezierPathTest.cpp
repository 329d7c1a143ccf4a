// Bézier sampling and the drivable path built on it.
#include "DrivingFixture.h"

#include "games/taxi/driving/BezierPath.h"
#include "games/taxi/driving/NodePath.h"

#include "engine/core/Debug.h"

namespace driving_test {
namespace {

using taxi::BezierPath;

// Neighbouring curves share a node, so n curves need 3n + 1 points, which is why the loop includes
// its upper bound. The zigzag in y keeps the points off a single line.
std::vector<Vector3> Chain(int curves) {
    std::vector<Vector3> points;
    for (int i = 0; i <= curves * 3; ++i)
        points.push_back({static_cast<float>(i), static_cast<float>(i % 2), 0});
    return points;
}

TEST(BezierPathTest, ModeOneSamplesEveryCurveAndLandsOnItsNodes) {
    BezierPath path;
    path.SetControlPoints(Chain(2)); // 7 control points
    path.SEGMENTS_PER_CURVE = 10;
    const auto points = path.GetDrawingPoints1();
    // 2 curves of 10 segments and one closing point make 21. Control points 0, 3 and 6 are the
    // nodes, and they must be met exactly, not just closely.
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points[0], path.GetControlPoints()[0]);
    EXPECT_EQ(points[10], path.GetControlPoints()[3]);
    EXPECT_EQ(points[20], path.GetControlPoints()[6]);
    EXPECT_EQ(path.CurveCount(), 2);
}

TEST(BezierPathTest, ModesZeroAndOneAgreeAndUnknownModesGiveNoList) {
    BezierPath path;
    path.SetControlPoints(Chain(3));
    path.SEGMENTS_PER_CURVE = 7;
    const auto zero = path.GetDrawingPoints(0);
    const auto one = path.GetDrawingPoints(1);
    ASSERT_TRUE(zero && one);
    ASSERT_EQ(zero->size(), one->size());
    // The comparison is exact, so both modes have to evaluate the same parameter values in the
    // same way. Three curves of 7 segments give 22 points in each.
    for (std::size_t i = 0; i < zero->size(); ++i)
        EXPECT_EQ((*zero)[i], (*one)[i]) << i;
    // An unknown mode yields no value at all, which a caller can tell from the empty list of a
    // path that has no curve.
    EXPECT_FALSE(path.GetDrawingPoints(3).has_value());
    EXPECT_FALSE(path.GetDrawingPoints(-1).has_value());
}

TEST(BezierPathTest, TooFewControlPointsGiveNoCurve) {
    BezierPath path;
    path.SetControlPoints({{0, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(path.CurveCount(), 0);
    EXPECT_TRUE(path.GetDrawingPoints1().empty());
    // Points beyond the last full group of four are ignored.
    path.SetControlPoints({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {5, 5, 0}, {6, 6, 0}});
    path.SEGMENTS_PER_CURVE = 4;
    // Six points hold one full curve, since (6 - 1) / 3 is 1 in whole numbers. Its 4 segments give
    // 5 samples, and the last two points play no part.
    EXPECT_EQ(path.GetDrawingPoints1().size(), 5u);
}

TEST(BezierPathTest, AdaptiveSamplingRefinesBendsAndStopsOnShortChords) {
    BezierPath tiny;
    tiny.SetControlPoints({{0, 0, 0}, {0.02f, 0.03f, 0}, {0.05f, 0.02f, 0}, {0.05f, 0.05f, 0}});
    // The ends are only about 0.07 apart, so the curve is not divided and just its two ends
    // remain, despite the bend between them.
    EXPECT_EQ(tiny.GetDrawingPoints2().size(), 2u);

    BezierPath bend;
    bend.SetControlPoints({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, {4, -4, 0}, {8, -4, 0}, {8, 0, 0}});
    const auto points = bend.GetDrawingPoints2();
    ASSERT_GT(points.size(), 4u);
    EXPECT_EQ(points.front(), Vector3(0, 0, 0));
    EXPECT_EQ(points.back(), Vector3(8, 0, 0));
    int nodeHits = 0;
    for (const auto& p : points)
        nodeHits += p == Vector3(4, 0, 0);
    // The node (4, 0, 0) ends the first curve and begins the second; adding both lists whole would
    // put it in twice.
    EXPECT_EQ(nodeHits, 1) << "the shared node is not repeated";
}

TEST(BezierPathTest, InterpolateFitsCurvesThroughThePoints) {
    BezierPath path;
    path.Interpolate({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, 0.3f);
    // Each gap between two points becomes one curve with two handles of its own: 3 points give 2 *
    // 3 + 1 = 7 control points.
    ASSERT_EQ(path.GetControlPoints().size(), 7u);
    EXPECT_EQ(path.CurveCount(), 2);
    // Curves count from 0, so curve 1 at parameter 1 is the end of the path, the last point given.
    EXPECT_EQ(path.CalculateBezierPoint(1, 1.0f), Vector3(2, 1, 0));
    path.Interpolate({{0, 0, 0}}, 0.3f);
    // A single point cannot form a curve, and the control points of the earlier call must not
    // linger.
    EXPECT_TRUE(path.GetControlPoints().empty());
    path.SamplePoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 0.1f, 0.5f, 0.3f);
    EXPECT_GE(path.CurveCount(), 1);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
struct FollowPathTest : DrivingFixture {};

TEST_F(FollowPathTest, PathOfNNodesGivesTenPerCurveAndLoopsCloseIt) {
    GameObject* roads = GameObject::Create("Roads");
    GameObject* piece = StraightPiece(roads->transform(), 0.0f, 9.0f, 4);
    auto* path = piece->GetComponent<taxi::PathPoints>()->m_pathController.get();
    // Four nodes lie 3 apart, at y = 0, 3, 6 and 9. Open, they make 3 curves of 10 segments, 31
    // points with the end, so index 10 is the second node.
    EXPECT_EQ(path->GetBerzierPoints(10).size(), 31u);
    const auto points = path->GetBerzierPoints(10);
    EXPECT_EQ(points[10], Vector3(0, 3, 0));
    EXPECT_EQ(points[30], Vector3(0, 9, 0));

    GameObject* loopPiece = StraightPiece(roads->transform(), 0.0f, 9.0f, 4);
    auto* loop = loopPiece->GetComponent<taxi::PathPoints>()->m_pathController.get();
    loop->SetLoop(true);
    // The loop adds a fourth curve from the last node to the first: 4 * 10 + 1 = 41 points, the
    // last of them equal to the start.
    EXPECT_EQ(loop->GetBerzierPoints(10).size(), 41u);
    EXPECT_EQ(loop->GetBerzierPoints(10).back(), Vector3(0, 0, 0));
}

TEST_F(FollowPathTest, OneNodeGivesNoPointsAndLoopAndReturnExcludeEachOther) {
    GameObject* pathObject = GameObject::Create("Path");
    auto* path = pathObject->AddComponent<taxi::FollowPath>();
    path->_loop = false;
    path->points.push_back(Node(pathObject->transform(), {0, 0, 0}, {0, -1, 0}, {0, 1, 0})->transform());
    EXPECT_TRUE(path->GetBerzierPoints(10).empty());
    path->SetPathReturn(true);
    EXPECT_FALSE(path->loop());
    // Path return has just been turned on, so switching the loop on must turn it off again.
    path->SetLoop(true);
    EXPECT_FALSE(path->pathReturn());
}

TEST_F(FollowPathTest, NodePathHandlesAreOffsetsFromThePathObject) {
    GameObject* pathObject = GameObject::Create("Path");
    pathObject->transform()->SetPosition({10, 0, 0});
    auto* path = pathObject->AddComponent<taxi::FollowPath>();
    path->_loop = false;
    for (int i = 0; i < 2; ++i) {
        GameObject* node = GameObject::Create("Node", pathObject->transform());
        node->transform()->SetPosition({10, 4.0f * i, 0});
        // Handle 0 leads into a node and handle 1 out of it. The offsets carry the node's own
        // height because they count from the path object.
        auto* handles = node->AddComponent<taxi::NodePath>();
        handles->setHandlerByIndex(0, {0, 4.0f * i - 1, 0});
        handles->setHandlerByIndex(1, {0, 4.0f * i + 1, 0});
        handles->setHandlerByIndex(2, {99, 99, 99});
        // There are two handles only: writing index 2 has no effect and reading it gives zero.
        EXPECT_EQ(handles->getHandlerPositionByIndex(2), Vector3::zero());
        path->points.push_back(node->transform());
    }
    EXPECT_EQ(path->OutgoingHandle(0), Vector3(10, 1, 0));
    // The offset (0, 3, 0) is added to the path object at (10, 0, 0). Counted from the node at
    // (10, 4, 0), it would give y = 7.
    EXPECT_EQ(path->IncomingHandle(1), Vector3(10, 3, 0));
    const auto points = path->GetBerzierPoints(4);
    ASSERT_EQ(points.size(), 5u);
    // Point 2 of 4 segments is the middle of the curve, where y values 0, 1, 3, 4 give (0 + 3 * 1
    // + 3 * 3 + 4) / 8 = 2.
    EXPECT_EQ(points[2], Vector3(10, 2, 0));
}

TEST_F(FollowPathTest, EndHandlesOfAnOpenPathAreNoBezierHandles) {
    GameObject* roads = GameObject::Create("Roads");
    auto* path = StraightPiece(roads->transform(), 0, 4, 3)->GetComponent<taxi::PathPoints>()->m_pathController.get();
    // Child 0 is the incoming handle and child 1 the outgoing one. No curve enters the first node
    // or leaves the last, while the middle node is joined on both sides.
    EXPECT_FALSE(path->IsBerzier(path->points[0]->GetChild(0)));
    EXPECT_FALSE(path->IsBerzier(path->points[2]->GetChild(1)));
    EXPECT_TRUE(path->IsBerzier(path->points[1]->GetChild(0)));
    EXPECT_EQ(path->GetNodeBehaviour(1), nullptr);
}

} // namespace
} // namespace driving_test

namespace driving_test {
namespace {

TEST_F(FollowPathTest, TheEditorDrawingShowsNodesHandlesAndTheCurveWithoutTouchingThePath) {
    GameObject* roads = GameObject::Create("Roads");
    auto* path = StraightPiece(roads->transform(), 0, 4, 2)->GetComponent<taxi::PathPoints>()->m_pathController.get();
    path->OnDrawGizmos();
    EXPECT_GT(engine::Debug::Lines().size(), 12u + 12u + 10u);
    // The drawing must sample the curve for itself: building the stored one here would let a mere
    // view in the editor change the state the driving code starts from.
    EXPECT_FALSE(*path->path) << "the driven curve is still built on first use";
}

} // namespace
} // namespace driving_test
