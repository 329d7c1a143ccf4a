/*
 * Checks where layout groups and size fitters put their children, with expected positions worked
 * out by hand. Parents and children are plain rects; after a frame, or a forced rebuild, the world
 * corners of a child are turned into edges relative to its parent. Most numbers follow from
 * padding, spacing and the parent's size.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <array>

namespace engine::test {
namespace {

// Layout parents sit on a canvas centred on the screen; corners are read
// relative to the parent's centre.
class LayoutTest : public UiFixture {
protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
    }
    // Left, bottom, right, top of a child relative to `parent`'s centre.
    static std::array<float, 4> Edges(GameObject* child, GameObject* parent) {
        std::array<Vector3, 4> corners;
        Rt(child)->GetWorldCorners(corners);
        // This is the parent's pivot point, which is its centre as long as the pivot is in the
        // middle. With another pivot the edges are measured from there.
        Vector3 origin = parent->transform()->position();
        // Corners 0 and 2 are the lower left and the upper right, so these two give all four
        // edges.
        return {corners[0].x - origin.x, corners[0].y - origin.y, corners[2].x - origin.x, corners[2].y - origin.y};
    }
    static void ExpectEdges(GameObject* child, GameObject* parent, std::array<float, 4> expected) {
        std::array<float, 4> got = Edges(child, parent);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], expected[i], 1e-3f) << child->name << " edge " << i;
    }
};

// Padding and gaps leave 400 - 20 - 20 = 360, or 120 for each child: A runs from -190 to -70, and
// B starts 10 further on. The height is 100 less 5 at both ends, so 45 up and down from the
// centre.
TEST_F(LayoutTest, HorizontalGroupSharesTheWidthBetweenExpandingChildren) {
    GameObject* row = MakeRect("Row", canvas, {}, {400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(10);
    GameObject* a = MakeRect("A", row, {}, {10, 10});
    GameObject* b = MakeRect("B", row, {}, {10, 10});
    GameObject* c = MakeRect("C", row, {}, {10, 10});
    Frames();
    ExpectEdges(a, row, {-190, -45, -70, 45});
    ExpectEdges(b, row, {-60, -45, 60, 45});
    ExpectEdges(c, row, {70, -45, 190, 45});
    // An inactive child takes no room.
    b->SetActive(false);
    Frames();
    // Two children and one gap: (380 - 10) / 2 = 185, so C starts at 5. B's gap went along with
    // its width.
    ExpectEdges(c, row, {5, -45, 190, 45});
}

TEST_F(LayoutTest, VerticalGroupAlignsChildrenItDoesNotSize) {
    GameObject* column = MakeRect("Column", canvas, {}, {200, 200});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    // With control and expansion both off, the group just places the children and leaves their
    // sizes as they were made.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetSpacing(5);
    GameObject* a = MakeRect("A", column, {}, {100, 20});
    GameObject* b = MakeRect("B", column, {}, {60, 30});
    Frames();
    // The children and the gap are 20 + 5 + 30 = 55 high. Centred, the block starts at 27.5: A
    // goes down to 7.5 and B from 2.5 to -27.5.
    ExpectEdges(a, column, {-50, 7.5f, 50, 27.5f});
    ExpectEdges(b, column, {-30, -27.5f, 30, 2.5f});
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(*Rt(column)), 55.0f, 1e-4f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    GameObject* grid = MakeRect("Grid", canvas, {}, {300, 300});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({90, 90});
    layout->SetSpacing({10, 10});
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect("Cell" + std::to_string(i), grid, {}, {1, 1}));
    Frames();
    // Three cells and two gaps take 290 of the 300, so there are three columns. Cell 4 is the
    // second in the second row, one step of 100 right and one down from cell 0.
    ExpectEdges(cells[0], grid, {-150, 60, -60, 150});
    ExpectEdges(cells[4], grid, {-50, -40, 40, 50});

    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    // The first cell of a row now goes into the right one of the two columns.
    layout->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Frames();
    // Two columns of 190 packed to the left edge, mirrored right to left.
    ExpectEdges(cells[0], grid, {-50, 60, 40, 150});
    // Cell 4 is first in the third row, so it shares its column with cell 0 and lies two steps of
    // 100 lower.
    ExpectEdges(cells[4], grid, {-50, -140, 40, -50});
}

TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredSize) {
    GameObject* label = MakeRect("Label", canvas, {}, {10, 10});
    Text* text = label->AddComponent<Text>();
    text->SetText("Hello");
    text->SetFontSize(20);
    auto* fitter = label->AddComponent<ContentSizeFitter>();
    // Both directions are fitted, so neither 10 of the starting rect survives: five characters at
    // 11 make 55, and one line at size 20 is 24 high.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames();
    // The headless font estimate: 0.55 x size per character, 1.2 x size per line.
    EXPECT_NEAR(Rt(label)->rect().width, 55.0f, 1e-3f);
    EXPECT_NEAR(Rt(label)->rect().height, 24.0f, 1e-3f);
}

TEST_F(LayoutTest, AListGrowsWithItsItems) {
    GameObject* content = MakeRect("Content", canvas, {}, {200, 10});
    // With the pivot on the top edge, that edge stays put and the list grows downwards as the
    // fitter makes it higher.
    Rt(content)->SetPivot({0.5f, 1});
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
        MakeRect("Item", content, {}, {50, 30});
    // Lays the content out within this call, so the sizes can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(content));
    // Three items of 30 and two gaps of 10 make 110.
    EXPECT_NEAR(Rt(content)->rect().height, 110.0f, 1e-3f);
    GameObject* last = Rt(content)->GetChild(2)->gameObject();
    // Measured from the top edge, since that is where the pivot is: the last item starts 2 x 40 =
    // 80 below it. Width is still controlled and expanded, so the item fills the 200 and not its
    // own 50.
    ExpectEdges(last, content, {-100, -110, 100, -80});
}

} // namespace
} // namespace engine::test
