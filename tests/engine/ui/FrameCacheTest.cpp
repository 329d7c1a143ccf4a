// The frame keeps text layouts, canvas layouts and the pointer's hit while
// nothing they are made from changes; these show each is redone when it does.
#include "UiFixture.h"

#include "engine/core/CanvasMarks.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cstring>
#include <functional>
#include <vector>

namespace engine::test {
namespace {

// A layout group that counts its layout runs.
template <class Group> class Counting : public Group {
public:
    // Goes up once for each call of the horizontal pass, so two equal readings mean no such pass
    // ran in between. The vertical pass isn't counted.
    int runs = 0;
    void SetLayoutHorizontal() override {
        // Counted before the base class runs. The override must still call it, or the children
        // would never be placed and the width checks would fail.
        ++runs;
        Group::SetLayoutHorizontal();
    }
};
using Column = Counting<VerticalLayoutGroup>;
using Row = Counting<HorizontalLayoutGroup>;

// A typical test here lets a few frames pass so that there is something to keep, changes one
// input, runs the frame again and compares. Without the settling frames the first result would be
// worked out fresh anyway, and a stale one could not show up.
class FrameCacheTest : public UiFixture {
protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
    }
    // Runs one more frame and returns the render system's own list by reference, not a copy. Read
    // what you need from it before running another frame; Look copies the list for the cases where
    // it must last longer.
    const DrawList& Drawn() {
        Frames();
        return RenderSystem::Get().LastDrawList();
    }
    static float Width(GameObject* object) { return Rt(object)->rect().width; }
    // Force-expand is turned off so that spare width isn't handed to the children. Their widths
    // then follow their content, which lets a test see a longer text travel through the groups.
    template <class Group> Group* AddGroup(const std::string& name, GameObject* parent) {
        auto* group = MakeRect(name, parent, {}, {300, 100})->AddComponent<Group>();
        group->SetChildForceExpandWidth(false);
        return group;
    }
    // The rect is 10 wide on purpose: "ab" at size 20 needs more than that, so a label that a
    // group or fitter has sized can be told from one left alone.
    Text* AddLabel(GameObject* parent) {
        Text* label = MakeRect("Label", parent, {}, {10, 30})->AddComponent<Text>();
        label->SetFontSize(20);
        label->SetText("ab");
        return label;
    }
};

// Covers the inputs of a text layout one after another: the string, the font size, the rect's
// width and the markup. Each step starts from the state the last one left.
TEST_F(FrameCacheTest, ALabelIsDrawnWithWhatItHoldsInTheNextFrame) {
    Text* label = MakeRect("Score", canvas, {}, {200, 30})->AddComponent<Text>();
    label->SetFontSize(20);
    label->SetText("SCORE 1");
    // Several frames with the same text, so that its layout is already kept when the text changes.
    Frames(3);
    ASSERT_NE(Drawn().FindText("SCORE 1"), nullptr);

    label->SetText("SCORE 2");
    const DrawList& changed = Drawn();
    // The old string must be gone as well; finding the new one alone would not rule out both being
    // drawn.
    EXPECT_EQ(changed.FindText("SCORE 1"), nullptr);
    ASSERT_NE(changed.FindText("SCORE 2"), nullptr);

    label->SetFontSize(10);
    EXPECT_EQ(Drawn().FindText("SCORE 2")->fontSize, 10.0f);

    // Wider text than the rect: a narrower rect wraps it, a wider one not.
    label->SetText("a long line that wraps");
    label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    // At size 10 the headless estimate is 5.5 per character. "a long line" is 11 characters, 60.5
    // wide, and fits in 70; adding " that" makes 88, so the break falls before "that". The whole
    // text is 121 wide and fits on one line in the 400 set below.
    Rt(label->gameObject())->SetSizeDelta({70, 30});
    EXPECT_NE(Drawn().FindText("a long line\nthat wraps"), nullptr);
    Rt(label->gameObject())->SetSizeDelta({400, 30});
    EXPECT_NE(Drawn().FindText("a long line that wraps"), nullptr);
    label->SetText("<b>bold</b> plain");
    // The tags are not part of what is drawn, so the bold run is looked up by its bare text.
    EXPECT_NE(Drawn().FindText("bold"), nullptr) << "rich text is parsed again";
}

// Walks through what a horizontal group reads: its rect, its own settings and which children are
// active, then does the same for a fitter that reads a text.
TEST_F(FrameCacheTest, ASettledLayoutIsRedoneWhenWhatItReadsChanges) {
    GameObject* row = MakeRect("Row", canvas, {}, {400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    GameObject* a = MakeRect("A", row, {}, {10, 10});
    GameObject* b = MakeRect("B", row, {}, {10, 10});
    Frames(3);
    // Two expanding children without spacing share 400, so each gets 200.
    EXPECT_NEAR(Width(a), 200, 1e-3f);

    Rt(row)->SetSizeDelta({600, 100});
    Frames();
    EXPECT_NEAR(Width(a), 300, 1e-3f) << "a resized rect lays its children out again";

    group->SetSpacing(100);
    Frames();
    // Spacing comes off before the split: (600 - 100) / 2 = 250.
    EXPECT_NEAR(Width(b), 250, 1e-3f) << "a group's own setting";

    b->SetActive(false);
    Frames();
    // With one child left there is no gap to leave either, so the spacing of 100 drops out and A
    // gets the full 600.
    EXPECT_NEAR(Width(a), 600, 1e-3f) << "a child gone inactive";

    // A fitted label grows with its text.
    Text* label = MakeRect("Label", canvas, {0, 200}, {10, 30})->AddComponent<Text>();
    label->SetFontSize(20);
    label->SetText("ab");
    label->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(3);
    // The measured width is kept instead of a fixed number, so the check needs just a font that
    // gives these characters equal widths: four take twice the room of two.
    float two = Width(label->gameObject());
    label->SetText("abcd");
    Frames();
    EXPECT_NEAR(Width(label->gameObject()), 2 * two, 1e-3f);
}

// While the panel is inactive its changes can't show in any frame, so they must not be lost: the
// first frame after it is shown has to reflect all three at once.
TEST_F(FrameCacheTest, APanelChangedWhileHiddenIsLaidOutAndDrawnAsItIsWhenShownAgain) {
    Row* row = AddGroup<Row>("Popup", canvas);
    row->SetChildControlWidth(true);
    // Turns on again what AddGroup switched off, because this test needs the children to fill the
    // row.
    row->SetChildForceExpandWidth(true);
    Text* label = AddLabel(row->gameObject());
    GameObject* other = MakeRect("Other", row->gameObject(), {}, {10, 30});
    Frames(3);
    // A loose bound: it shows that the label doesn't have the row's 300 to itself, without fixing
    // how the two children split it.
    EXPECT_LT(Width(label->gameObject()), 290.0f) << "two children share the row";

    row->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(Drawn().FindText("ab"), nullptr);
    // Changed while hidden: its text, a child gone, its size.
    label->SetText("shown again");
    other->SetActive(false);
    Rt(row->gameObject())->SetSizeDelta({200, 100});
    Frames(2);
    EXPECT_EQ(Drawn().FindText("shown again"), nullptr);

    row->gameObject()->SetActive(true);
    // A single frame has to be enough here. A panel that showed its old text or width first and
    // caught up a frame later would fail.
    const DrawList& shown = Drawn();
    EXPECT_NE(shown.FindText("shown again"), nullptr);
    EXPECT_NEAR(Width(label->gameObject()), 200, 1e-3f) << "the only child left takes the new width";
    // Read after the frame that laid the panel out again, so that run is already included and any
    // increase from here on is needless work.
    const int runs = row->runs;
    Frames(2);
    EXPECT_EQ(row->runs, runs) << "settled again";
}

// Two equal branches hang under a plain rect that has no layout group, so nothing in one branch
// affects the size of the other. The run counters then show how far a change to one label reaches.
TEST_F(FrameCacheTest, AChangeRelaysItsPanelAndTheGroupsAboveItOnly) {
    GameObject* screen = MakeRect("Screen", canvas, {}, {540, 960});
    Column* panelA = AddGroup<Column>("PanelA", screen);
    Row* rowA = AddGroup<Row>("RowA", panelA->gameObject());
    Text* labelA = AddLabel(rowA->gameObject());
    Column* panelB = AddGroup<Column>("PanelB", screen);
    Row* rowB = AddGroup<Row>("RowB", panelB->gameObject());
    AddLabel(rowB->gameObject());
    Frames(3);
    float two = Width(labelA->gameObject());
    // The order matters, as the checks below use the index: 0 is panel A, 1 row A, 2 panel B, 3
    // row B.
    std::vector<int> settled{panelA->runs, rowA->runs, panelB->runs, rowB->runs};
    Frames(2);
    EXPECT_EQ((std::vector<int>{panelA->runs, rowA->runs, panelB->runs, rowB->runs}), settled)
        << "a settled layout is not run again";

    labelA->SetText("abcd");
    Frames();
    EXPECT_NEAR(Width(labelA->gameObject()), 2 * two, 1e-3f);
    // Checked as "more than before" instead of an exact count, so a frame may run a group more
    // than once; the untouched branch is held to strict equality.
    EXPECT_GT(rowA->runs, settled[1]);
    EXPECT_GT(panelA->runs, settled[0]) << "the group above the row";
    EXPECT_EQ(panelB->runs, settled[2]) << "the other panel is left alone";
    EXPECT_EQ(rowB->runs, settled[3]);
}

// The label sits under three groups, each of which takes its preferred width from the one below
// it. The separate "Beside" column is the control that must not run.
TEST_F(FrameCacheTest, AChangeDeepInNestedGroupsRelaysEachGroupAboveIt) {
    Column* outer = AddGroup<Column>("Outer", canvas);
    // Without the fitter the outer rect would stay 300 wide and its width would say nothing about
    // the size passed up from the label.
    outer->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Row* middle = AddGroup<Row>("Middle", outer->gameObject());
    Column* inner = AddGroup<Column>("Inner", middle->gameObject());
    Text* label = AddLabel(inner->gameObject());
    Column* beside = AddGroup<Column>("Beside", canvas);
    AddLabel(beside->gameObject());
    Frames(3);
    float two = Width(outer->gameObject());
    std::vector<int> before{outer->runs, middle->runs, inner->runs, beside->runs};

    label->SetText("abcd");
    // Three frames are allowed here, so the test asks for the final sizes and not that they are
    // reached in the first frame.
    Frames(3);
    EXPECT_NEAR(Width(outer->gameObject()), 2 * two, 1e-3f) << "the size went up through every group";
    // There is no padding or spacing on the way up, so label and outer group end up equally wide.
    // At the headless estimate that is 22 for "ab" and 44 for "abcd".
    EXPECT_NEAR(Width(label->gameObject()), 2 * two, 1e-3f);
    EXPECT_GT(inner->runs, before[2]);
    EXPECT_GT(middle->runs, before[1]);
    EXPECT_GT(outer->runs, before[0]);
    EXPECT_EQ(beside->runs, before[3]);
}

// The hit under the pointer depends on the scene as well as on the pointer. The first half moves
// the pointer, the second keeps it still and changes the button instead.
TEST_F(FrameCacheTest, APointerStandingStillFindsWhatCameUnderIt) {
    Image* image = MakeImage("Play", canvas, {}, {160, 60});
    Button* button = image->gameObject()->AddComponent<Button>();
    // No fade, so the tint is at its target colour one frame after the state changes and can be
    // compared exactly.
    button->colors.fadeDuration = 0.0f;
    // The button is 160 wide around x = 270 and covers 190 to 350, so x = 470 is outside it. Moved
    // by 200 later on, it covers 390 to 550 and lies under this point.
    const Vector2 beside{270 + 200, 480};
    input.MouseMove(beside);
    Frames(3);
    EXPECT_EQ(image->tint(), button->colors.normalColor);

    input.MouseMove({270, 480});
    Frames();
    EXPECT_EQ(image->tint(), button->colors.highlightedColor) << "a pointer that moves onto the button";
    input.MouseMove(beside);
    Frames();
    EXPECT_EQ(image->tint(), button->colors.normalColor);

    // The pointer stays put; the button moves under it, then goes.
    Rt(image->gameObject())->SetAnchoredPosition({200, 0});
    Frames();
    EXPECT_EQ(image->tint(), button->colors.highlightedColor);
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    // The image stays where it is and is just no longer a hit target, so a kept hit has to be
    // dropped although no rect changed.
    image->SetRaycastTarget(false);
    Frames();
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
    image->SetRaycastTarget(true);
    Frames();
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    // From here on `image` and `button` point to destroyed objects and must not be used.
    GameObject::DestroyImmediate(image->gameObject());
    Frames();
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
    // Asks for the hits at the point directly, besides the pointer state the event system holds.
    EXPECT_TRUE(EventSystem::Current().RaycastAll(beside).empty());
}

// What a frame shows and answers: the draw list, the rects and the hits at
// a row of points.
struct Seen {
    // Held by value, so the cached result isn't affected by the lists built after it.
    DrawList list;
    std::vector<Rect> rects;
    std::vector<std::string> hits;
};

// Takes the hits by raycasting at the time of the call, so whether the caches are on then decides
// which answer is recorded.
Seen Look(const DrawList& list, const std::vector<Ref<GameObject>>& objects) {
    Seen seen;
    seen.list = list;
    // A destroyed object reads as null and is skipped, which makes the list of rects shorter. Both
    // looks of one case are taken after the same change, so the indices still match.
    for (const Ref<GameObject>& object : objects)
        if (object)
            seen.rects.push_back(static_cast<RectTransform*>(object->transform())->rect());
    // Points lie 40 apart, from 20 to 500 across and 20 to 940 up: 13 by 24, or 312 raycasts per
    // look.
    for (float x = 20; x < 540; x += 40)
        for (float y = 20; y < 960; y += 40) {
            // Names are joined in the order the raycast returns them, so a change in which element
            // is on top shows up as well. A point without hits adds an empty string, which keeps
            // the index tied to the point.
            std::string names;
            for (const RaycastResult& hit : EventSystem::Current().RaycastAll({x, y}))
                names += hit.gameObject->name + ",";
            seen.hits.push_back(names);
        }
    return seen;
}

// The size checks are fatal because the loops index both sides by the size of `fresh`. A fatal
// failure leaves this function but not the caller, which goes on with the next case.
void ExpectSame(const Seen& cached, const Seen& fresh) {
    ASSERT_EQ(cached.list.commands.size(), fresh.list.commands.size());
    for (std::size_t i = 0; i < fresh.list.commands.size(); ++i) {
        const DrawCommand &a = cached.list.commands[i], &b = fresh.list.commands[i];
        EXPECT_EQ(a.source, b.source) << i;
        EXPECT_TRUE(a.color == b.color) << a.source;
        EXPECT_EQ(a.text, b.text) << a.source;
        EXPECT_EQ(a.vertexCount, b.vertexCount) << a.source;
    }
    ASSERT_EQ(cached.list.vertices.size(), fresh.list.vertices.size());
    // Compares bytes, with no tolerance: both lists come from the same inputs, so a kept vertex
    // should be identical and not just close. The equal sizes checked above keep the read within
    // both arrays.
    EXPECT_EQ(std::memcmp(cached.list.vertices.data(), fresh.list.vertices.data(),
                          fresh.list.vertices.size() * sizeof(DrawVertex)),
              0);
    ASSERT_EQ(cached.rects.size(), fresh.rects.size());
    for (std::size_t i = 0; i < fresh.rects.size(); ++i)
        EXPECT_TRUE(cached.rects[i] == fresh.rects[i]) << "rect " << i;
    EXPECT_EQ(cached.hits, fresh.hits);
}

// Runs each change twice over the same scene: once through a normal frame with the caches, once
// computed anew with them off. No expected numbers are needed, as the uncached result is the
// reference.
TEST_F(FrameCacheTest, EachMarkedChangeIsLaidOutHitAndDrawnAsWithoutTheCaches) {
    Row* bar = AddGroup<Row>("Bar", canvas);
    bar->SetChildControlWidth(true);
    Image* a = MakeImage("A", bar->gameObject(), {}, {10, 40});
    Image* b = MakeImage("B", bar->gameObject(), {}, {10, 40});
    Text* label = AddLabel(MakeRect("Tag", canvas, {0, 200}, {400, 60}));
    label->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    label->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.2f));
    GameObject* popup = MakeImage("Popup", canvas, {0, -250}, {300, 200})->gameObject();
    Image* popupButton = MakeImage("PopupButton", popup, {0, 0}, {120, 50});
    // Starts hidden so that the first case can show it; the cases on its button and sibling order
    // then act on a visible panel.
    popup->SetActive(false);
    CanvasGroup* group = MakeRect("Group", canvas, {0, 350}, {500, 100})->AddComponent<CanvasGroup>();
    Image* faded = MakeImage("Faded", group->gameObject(), {0, 0}, {200, 80});
    GameObject* holder = MakeRect("Holder", canvas, {-150, -400}, {200, 100});
    // Held through Ref because one case destroys an element; Look tests each for null before
    // reading its rect.
    const std::vector<Ref<GameObject>> watched{bar->gameObject(),   a->gameObject(),           b->gameObject(),
                                               label->gameObject(), popupButton->gameObject(), faded->gameObject()};
    auto sprite = Sprite::Create(Texture2D::Create(8, 8));

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases build on each other and are not reset, so order counts. The one that destroys
    // `faded` has to come after those that use it, as the lambdas hold plain pointers.
    const std::vector<Case> cases{
        {"a hidden panel shown again", [&] { popup->SetActive(true); }},
        {"a text changed", [&] { label->SetText("a longer text"); }},
        {"a recoloured graphic", [&] { a->SetColor(Color::red()); }},
        {"a tint", [&] { b->SetTint(Color(0.5f, 0.5f, 0.5f, 1)); }},
        {"a canvas-group alpha change", [&] { group->SetAlpha(0.5f); }},
        {"a group letting hits through", [&] { group->SetBlocksRaycasts(false); }},
        {"a re-parented element", [&] { b->transform()->SetParent(holder->transform(), false); }},
        {"an element moved",
         [&] {
             Rt(faded->gameObject())->SetAnchoredPosition({120, 0});
         }},
        {"an element resized",
         [&] {
             Rt(holder)->SetSizeDelta({260, 140});
         }},
        {"sibling order", [&] { popup->transform()->SetAsFirstSibling(); }},
        {"a sprite and a type",
         [&] {
             a->SetSprite(sprite);
             a->SetType(Image::Type::Sliced);
         }},
        {"a layout group's padding",
         [&] {
             bar->SetPadding({20, 10, 0, 0});
         }},
        {"a graphic disabled", [&] { popupButton->SetEnabled(false); }},
        {"a component added", [&] { holder->AddComponent<Image>(); }},
        {"a hit target off", [&] { a->SetRaycastTarget(false); }},
        {"an element destroyed", [&] { Object::Destroy(faded->gameObject()); }},
        {"a panel hidden again", [&] { popup->SetActive(false); }},
    };
    Frames(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Frames();
        // Must be taken before the caches go off, since the raycasts inside it should use them
        // too.
        const Seen cached = Look(RenderSystem::Get().LastDrawList(), watched);
        SetFrameCachesEnabled(false);
        // Layout first, then the draw list: the list is built from the rects, so without this call
        // it would still be drawn from the cached layout.
        CanvasSystem::Get().UpdateLayout();
        DrawList list;
        RenderSystem::Get().BuildDrawList(list);
        const Seen fresh = Look(list, watched);
        // Switched on again before comparing, so the next case runs with caches whatever the
        // outcome.
        SetFrameCachesEnabled(true);
        ExpectSame(cached, fresh);
        // An extra frame with no change, so that the next case starts from kept results again.
        Frames();
    }

    // Nothing marks a frame in which nothing changed.
    const std::uint64_t marks = CanvasMarks::Count();
    Frames(3);
    EXPECT_EQ(CanvasMarks::Count(), marks);
}

// Two levels are kept here: the answers of the measurer and the layout of a label made from them.
// Installing a measurer has to drop both.
TEST_F(FrameCacheTest, AnotherFontMeasurerMeasuresAndLaysOutAgain) {
    int asked = 0;
    float charWidth = 10;
    auto install = [&] {
        // The measurer refers to the local `asked` and `charWidth`, so it must not outlive this
        // test. Its width ignores the font size, which is why the call counter is needed to tell
        // size 10 from size 12.
        FontMetrics::SetMeasurer([&](const std::string& text, float size, FontStyle) {
            ++asked;
            return Vector2(static_cast<float>(text.size()) * charWidth, size);
        });
    };
    install();
    EXPECT_EQ(FontMetrics::Measure("abc", 10).x, 30);
    EXPECT_EQ(FontMetrics::Measure("abc", 10).x, 30);
    EXPECT_EQ(asked, 1) << "the same question is answered from memory";
    EXPECT_EQ(FontMetrics::Measure("abc", 12).x, 30);
    EXPECT_EQ(asked, 2) << "another size is another question";

    Text* label = MakeRect("Label", canvas, {}, {10, 30})->AddComponent<Text>();
    label->SetText("abcd");
    EXPECT_EQ(label->preferredWidth(), 40);
    // Changing the variable alone gives no sign to the caches; it is the new install that makes 4
    // x 10 = 40 become 4 x 20 = 80.
    charWidth = 20;
    install();
    EXPECT_EQ(label->preferredWidth(), 80) << "a new measurer drops the kept layout";
    // Removes the measurer before the locals it refers to go out of scope.
    FontMetrics::SetMeasurer(nullptr);
}

} // namespace
} // namespace engine::test
