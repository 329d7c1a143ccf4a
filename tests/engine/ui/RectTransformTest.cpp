/*
 * Checks the anchor arithmetic of RectTransform against values worked out by hand. Each test makes
 * a child of a 400 x 200 parent, writes some of its layout properties and reads back others, such
 * as local position, rect and world corners. The parent sits unrotated on the origin, so a child's
 * world corner is its local position plus the matching corner of its rect. Some tests then resize
 * the parent, to show that the child is placed anew from its anchors.
 */
#include "UiFixture.h"

#include <array>

namespace engine::test {
namespace {

// Compares x and y alone, so a Vector3 such as a world corner can be passed and its z goes
// unchecked. Each axis fails separately, with the given text telling which value it was.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 400 x 200 parent centred on the origin: its rect runs (-200, -100) to
// (200, 100).
class RectTransformTest : public UiFixture {
protected:
    GameObject* parent = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        parent = GameObject::CreateWith<RectTransform>("Parent");
        Rt(parent)->SetSizeDelta({400, 200});
    }
    RectTransform* Child() { return Rt(GameObject::CreateWith<RectTransform>("Child", parent->transform())); }
};

// One row of the table, filled by position. Eight of the fields are Vector2, so two swapped values
// still compile and show up only as a failed expectation.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 local;              // expected local position
    Rect rect;                  // expected rect
    Vector2 worldMin, worldMax; // expected world corners 0 and 2
};

// In the "stretch both" row the anchors span the whole parent, so the size is 400 - 40 by 200 -
// 60, or 360 x 140. The centred pivot puts the rect's lower corner at (-180, -70), and adding the
// local position (-10, -10) gives the world corner (-190, -80).
TEST_F(RectTransformTest, EveryAnchorModeMatchesWorkedValues) {
    const AnchorCase cases[] = {
        {"centre point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {-40, -5},
         {60, 45}},
        {"bottom-left point",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {-190, -80},
         {0, 0, 100, 50},
         {-190, -80},
         {-90, -30}},
        {"top-right point",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {190, 80},
         {-100, -50, 100, 50},
         {90, 30},
         {190, 80}},
        {"stretch both",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-10, -10},
         {-40, -60},
         {-10, -10},
         {-180, -70, 360, 140},
         {-190, -80},
         {170, 60}},
        {"stretch across the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -5},
         {-20, 30},
         {0, 95},
         {-190, -30, 380, 30},
         {-190, 65},
         {190, 95}},
        {"stretch down the left",
         {0, 0},
         {0, 1},
         {0, 0.5f},
         {5, 0},
         {40, -10},
         {-195, 0},
         {0, -95, 40, 190},
         {-195, -95},
         {-155, 95}},
    };
    for (const AnchorCase& c : cases) {
        RectTransform* rt = Child();
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectNear(rt->localPosition(), c.local, std::string(c.name) + " local position");
        ExpectNear(rt->rect().position(), c.rect.position(), std::string(c.name) + " rect position");
        ExpectNear(rt->rect().size(), c.rect.size(), std::string(c.name) + " rect size");
        std::array<Vector3, 4> corners;
        rt->GetWorldCorners(corners);
        ExpectNear(corners[0], c.worldMin, std::string(c.name) + " bottom-left corner");
        ExpectNear(corners[2], c.worldMax, std::string(c.name) + " top-right corner");
        ExpectNear(rt->anchoredPosition(), c.anchoredPosition, std::string(c.name) + " anchored position");
    }
}

TEST_F(RectTransformTest, OffsetsPlaceAStretchedRectFromTheParentEdges) {
    RectTransform* rt = Child();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With a centred pivot the size delta is offset max minus offset min, (-30 - 10, -40 - 20),
    // and the anchored position is the midpoint of the two, (-10, -10).
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectNear(rt->sizeDelta(), {-40, -60}, "size delta");
    ExpectNear(rt->anchoredPosition(), {-10, -10}, "anchored position");
    ExpectNear(rt->offsetMin(), {10, 20}, "offset min");
    ExpectNear(rt->offsetMax(), {-30, -40}, "offset max");

    // The parent grows: the edges keep their distances.
    Rt(parent)->SetSizeDelta({600, 200});
    std::array<Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    ExpectNear(corners[0], {-290, -80}, "bottom-left after resize");
    ExpectNear(corners[2], {270, 60}, "top-right after resize");
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    RectTransform* rt = Child();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0.5f});
    // The anchors must be in place first, because the size delta is the wanted size less the
    // anchor span: 100 - 400 across and 30 - 200 * 0.5 up.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    ExpectNear(rt->sizeDelta(), {-300, -70}, "size delta");
    ExpectNear(rt->rect().size(), {100, 30}, "rect size");
}

TEST_F(RectTransformTest, PointAnchoredChildKeepsItsAnchoredPositionWhenTheParentResizes) {
    RectTransform* rt = Child();
    rt->SetAnchorMin({1, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetAnchoredPosition({-20, 30});
    Rt(parent)->SetSizeDelta({100, 100});
    ExpectNear(rt->anchoredPosition(), {-20, 30}, "anchored position");
    // The parent's bottom-right corner is now (50, -50), and adding (-20, 30) gives (30, -20).
    ExpectNear(rt->localPosition(), {30, -20}, "local position follows the corner");
}

TEST_F(RectTransformTest, WritingThePositionMovesTheAnchoredPosition) {
    RectTransform* rt = Child();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetLocalPosition({-150, -50, 0});
    // The anchor is the parent's corner at (-200, -100), so a local position of (-150, -50) lies
    // (50, 50) from it.
    ExpectNear(rt->anchoredPosition(), {50, 50}, "after a local write");
    rt->SetPosition({0, 0, 0});
    ExpectNear(rt->anchoredPosition(), {200, 100}, "after a world write");
    // And the anchored position survives a later parent change.
    Rt(parent)->SetSizeDelta({200, 200});
    ExpectNear(rt->localPosition(), {100, 0}, "local position after resize");
}

TEST_F(RectTransformTest, InsetFromAParentEdge) {
    RectTransform* rt = Child();
    rt->SetPivot({0.5f, 0.5f});
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    std::array<Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    // Corner 1 is the top left and corner 0 the bottom left. The parent's top is at 100, so the
    // rect runs from 90 down to 50.
    EXPECT_NEAR(corners[1].y, 90, 1e-3f);
    EXPECT_NEAR(corners[0].y, 50, 1e-3f);
}

TEST_F(RectTransformTest, CopiesStayRectTransformsAndFollowTheirNewParent) {
    RectTransform* rt = Child();
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetAnchoredPosition({-10, -10});
    GameObject* other = GameObject::CreateWith<RectTransform>("Other");
    Rt(other)->SetSizeDelta({100, 100});

    GameObject* copy = Instantiate(rt->gameObject(), other->transform());
    // Rt uses static_cast and would not notice a plain transform, so the type is checked at run
    // time here.
    auto* copied = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(copied, nullptr);
    // The copy is placed against its own parent's corner.
    ExpectNear(copied->anchoredPosition(), {-10, -10}, "anchored position");
    ExpectNear(copied->localPosition(), {40, 40}, "local position");

    // A copy of a copy, this time with no parent given, must keep the type too.
    GameObject* twice = Instantiate(copy);
    EXPECT_NE(dynamic_cast<RectTransform*>(twice->transform()), nullptr);
}

} // namespace
} // namespace engine::test
