/*
 * Drives a vertical list through drags, wheel steps, a scrollbar and direct calls, and reads the
 * result from the content's anchored position. The list is 600 high in a 200 high view, so that
 * position runs from 0 at the top to 400 at the bottom, while the normalised position runs the
 * other way, from 1 to 0. Input is queued on the scripted mouse and takes effect when frames are
 * stepped.
 */
#include "UiFixture.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace engine::test {
namespace {

// A 200 x 200 view centred on the screen (y 380..580) over a 600-high list
// anchored at its top; only vertical scrolling.
class ScrollRectTest : public UiFixture {
protected:
    GameObject* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    const Vector2 centre{270, 480};

    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        GameObject* view = MakeImage("View", canvas, {}, {200, 200})->gameObject();
        view->AddComponent<RectMask2D>();
        content = Rt(MakeRect("Content", view, {}, {0, 600}));
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        // With the pivot and anchors at the top, the anchored y is the distance scrolled down from
        // the start of the list.
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        Frames();
    }

    // Presses, then runs one frame for each move so that every step is seen as a separate pointer
    // position. The list must not be empty, since the release reads its last element.
    void Drag(float fromY, std::initializer_list<float> throughY, bool release = true) {
        input.MouseDown({centre.x, fromY});
        Frames();
        for (float y : throughY) {
            input.MouseMove({centre.x, y});
            Frames();
        }
        if (release) {
            input.MouseUp({centre.x, throughY.end()[-1]});
            Frames();
        }
    }
};

TEST_F(ScrollRectTest, NormalisedPositionRunsFromBottomToTop) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f) << "the list starts at its top";
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 200.0f, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-5f);
    // A list shorter than the view has nowhere to go.
    content->SetSizeDelta({0, 100});
    content->SetAnchoredPosition({0, 0});
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    scroll->inertia = false;
    // The first move, to 495, gets the drag started and does not count towards the distance: the
    // content moves 595 - 495 = 100, which is 1 - 100 / 400 = 0.75 normalised.
    Drag(480, {495, 595});
    EXPECT_NEAR(content->anchoredPosition().y, 100.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesAndSpringsBack) {
    scroll->inertia = false;
    // The button stays down, so the stretch is measured before the content can spring back.
    Drag(480, {495, 395}, false);
    // 100 past the top gives the rubber-band distance for a 200 view.
    EXPECT_NEAR(content->anchoredPosition().y, -43.137f, 1e-2f);
    input.MouseUp({centre.x, 395});
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1.0f);
    // The position may settle up to 1 unit off, but the velocity must have come to exactly zero.
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdge) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(480, {495, 395});
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaCarriesAFlingUntilStopped) {
    Drag(480, {495, 515, 535, 555});
    float released = content->anchoredPosition().y;
    ASSERT_GT(scroll->velocity().y, 100.0f);
    Frames(5);
    float coasted = content->anchoredPosition().y;
    EXPECT_GT(coasted, released);
    scroll->StopMovement();
    Frames(5);
    // Equality is exact, because a stopped list must not creep at all over the five frames.
    EXPECT_EQ(content->anchoredPosition().y, coasted);
}

TEST_F(ScrollRectTest, WheelDownScrollsTowardsTheBottom) {
    scroll->scrollSensitivity = 20.0f;
    scroll->inertia = false;
    input.MouseMove(centre);
    // The pointer was put over the view first, so the wheel reaches it; two steps down at 20 each
    // move the content up by 40.
    input.Scroll({0, -2});
    Frames();
    EXPECT_NEAR(content->anchoredPosition().y, 40.0f, 1e-3f);
}

TEST_F(ScrollRectTest, AScrollbarShowsAndDrivesThePosition) {
    GameObject* bar = MakeImage("Bar", canvas, {150, 0}, {20, 200})->gameObject();
    GameObject* area = MakeRect("Sliding Area", bar, {}, {20, 200});
    RectTransform* handle = Rt(MakeImage("Handle", area, {}, {0, 0})->gameObject());
    Scrollbar* scrollbar = bar->AddComponent<Scrollbar>();
    scrollbar->handleRect = handle;
    scrollbar->direction = Scrollbar::Direction::BottomToTop;
    // The bar is assigned while the scroll rect is disabled, so it is already in place when the
    // component is enabled again.
    scroll->SetEnabled(false);
    scroll->verticalScrollbar = scrollbar;
    scroll->SetEnabled(true);
    Frames();
    // The handle covers the visible share, 200 / 600. At value 1 it fills the top third, so its
    // lower anchor is at 2/3.
    EXPECT_NEAR(scrollbar->size(), 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(scrollbar->value(), 1.0f, 1e-4f);
    EXPECT_NEAR(handle->anchorMin().y, 2.0f / 3.0f, 1e-4f);

    scrollbar->SetValue(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 1e-3f);
}

} // namespace
} // namespace engine::test
