/*
 * Checks five small components, each in a scene of its own: a timed self-destroy, a hide at start,
 * a raycast filter, a progress bar driven by width, and a list that scrolls to an item. Objects
 * are created by hand after the empty scene has loaded. Components that act over time are checked
 * after stepped frames, the others straight after the call.
 */
#include "HelpersFixture.h"

#include "helpers/DisableOnStart.h"
#include "helpers/GraphicIgnoreRaycast.h"
#include "helpers/ScrollToSelected.h"
#include "helpers/SelfDestroy.h"
#include "helpers/USlicedImageProgress.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::GameObject;
using engine::Ref;

using SmallBehavioursTest = HelpersFixture;

TEST_F(SmallBehavioursTest, SelfDestroyAndDisableOnStart) {
    LoadFirst();
    Ref<GameObject> timed = GameObject::Create("Timed");
    timed->AddComponent<helpers::SelfDestroy>()->time = 0.5f;
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<helpers::DisableOnStart>();
    engine.StepFrames(1);
    EXPECT_FALSE(hidden->activeSelf());
    // With the single frame before it, this stays short of the 0.5 s lifetime; the next 0.2 s
    // carries the total past 0.6 s.
    engine.StepSeconds(0.4f, 30.0f);
    EXPECT_TRUE(timed);
    engine.StepSeconds(0.2f, 30.0f);
    EXPECT_FALSE(timed);
}

TEST_F(SmallBehavioursTest, GraphicIgnoreRaycastLetsTouchesThrough) {
    LoadFirst();
    GameObject* ui = GameObject::CreateWith<engine::RectTransform>("Glass");
    engine::Image* image = ui->AddComponent<engine::Image>();
    // Checked before the filter is added, so that the later miss can only come from the filter and
    // not from the image or the point.
    EXPECT_TRUE(image->Raycast({0, 0}, nullptr));
    ui->AddComponent<helpers::GraphicIgnoreRaycast>();
    EXPECT_FALSE(image->Raycast({0, 0}, nullptr));
}

TEST_F(SmallBehavioursTest, SlicedProgressSetsTheWidth) {
    LoadFirst();
    GameObject* ui = GameObject::CreateWith<engine::RectTransform>("Bar");
    auto* bar = ui->AddComponent<helpers::USlicedImageProgress>();
    bar->progressTransform = dynamic_cast<engine::RectTransform*>(ui->transform());
    bar->progressTransform->SetSizeDelta({100, 30});
    bar->SetFillAmount(0.5f);
    // Half of a full width of 500 is 250. The width of 100 set above plays no part in the result,
    // and the height of 30 is left alone.
    EXPECT_FLOAT_EQ(bar->progressTransform->sizeDelta().x, 250.0f);
    EXPECT_FLOAT_EQ(bar->progressTransform->sizeDelta().y, 30.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
}

TEST_F(SmallBehavioursTest, ScrollToSelectedMovesTheItemUnderTheContentAndScrolls) {
    LoadFirst();
    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* view = GameObject::CreateWith<engine::RectTransform>("List", canvas->transform());
    auto* viewRect = dynamic_cast<engine::RectTransform*>(view->transform());
    viewRect->SetSizeDelta({100, 200});
    GameObject* content = GameObject::CreateWith<engine::RectTransform>("Content", view->transform());
    auto* contentRect = dynamic_cast<engine::RectTransform*>(content->transform());
    contentRect->SetSizeDelta({100, 1000});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    auto* centre = view->AddComponent<helpers::ScrollToSelected>();

    // Starts under the canvas, beside the list, so that the first call has to move it under the
    // content.
    GameObject* item = GameObject::CreateWith<engine::RectTransform>("Item", canvas->transform());
    auto* itemRect = dynamic_cast<engine::RectTransform*>(item->transform());
    centre->CenterOnItem(itemRect, 0.0f);
    EXPECT_EQ(itemRect->parent(), contentRect);
    // Set only after the move, since a local position is measured from the parent, which must be
    // the content by now. No frame is stepped before the result is read, so a second argument of 0
    // has to scroll at once.
    itemRect->SetLocalPosition({0, -400, 0});
    centre->CenterOnItem(itemRect, 0.0f);
    // d = 0 - (-400) = 400: (1000 - 400) / (1000 - 200)
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.75f, 1e-4f);
    centre->CenterOnItem(nullptr, 0.0f); // nothing
}

} // namespace
