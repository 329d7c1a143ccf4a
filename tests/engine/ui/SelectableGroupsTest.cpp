/*
 * Checks that a button's interactable state and tint follow the canvas groups above it within one
 * frame. A table of cases each supplies a starting state and a change; the test builds a new
 * scene, applies the first, steps a frame, applies the second, steps another and compares. The
 * frame in between matters, since it lets the button settle on the old groups before they change.
 * The whole suite runs twice, with frame caches on and off, and must give the same answers both
 * ways.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace engine::test {
namespace {

// A button inside a panel inside another: the look of the button must follow
// every change of the canvas groups above it by the next frame, whether the
// groups it found are kept or looked up afresh.
struct GroupScene {
    // The inner panel sits in the outer one and holds the button; the elsewhere panel is a sibling
    // of the outer one, outside its groups.
    GameObject* outer = nullptr;
    GameObject* inner = nullptr;
    GameObject* elsewhere = nullptr;
    Button* button = nullptr;
};

struct GroupCase {
    const char* name;
    std::function<void(GroupScene&)> before; // set up, then one frame runs
    std::function<void(GroupScene&)> change; // then one more frame
    bool interactableAfter;
};

// The callers use the result unchecked, so a case must have put a group on the object beforehand.
CanvasGroup* Group(GameObject* object) {
    return object->GetComponent<CanvasGroup>();
}

// Adds a new group each time, even where the object already has one.
CanvasGroup* Locked(GameObject* object) {
    CanvasGroup* group = object->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    return group;
}

// The table is shared by both runs of the suite. Its lambdas capture nothing and act on the scene
// they are given, so no case leaves state behind here.
const GroupCase CASES[] = {
    {"an outer group turns non-interactable", [](GroupScene& s) { s.outer->AddComponent<CanvasGroup>(); },
     [](GroupScene& s) { Group(s.outer)->SetInteractable(false); }, false},
    {"a locked group is disabled", [](GroupScene& s) { Locked(s.outer); },
     [](GroupScene& s) { Group(s.outer)->SetEnabled(false); }, true},
    {"a locked group is enabled again",
     [](GroupScene& s) {
         // The group is already disabled when the first frame runs, so the button starts out
         // interactable and the later enabling has something to change.
         Locked(s.outer);
         Group(s.outer)->SetEnabled(false);
     },
     [](GroupScene& s) { Group(s.outer)->SetEnabled(true); }, false},
    {"a locked group is added", [](GroupScene&) {}, [](GroupScene& s) { Locked(s.inner); }, false},
    {"a locked group on the button's own object", [](GroupScene&) {},
     [](GroupScene& s) { Locked(s.button->gameObject()); }, false},
    {"a locked group is destroyed", [](GroupScene& s) { Locked(s.inner); },
     [](GroupScene& s) { Destroy(Group(s.inner)); }, true},
    {"the button moves under a locked panel", [](GroupScene& s) { Locked(s.elsewhere); },
     [](GroupScene& s) { s.button->transform()->SetParent(s.elsewhere->transform(), false); }, false},
    {"the button leaves a locked panel", [](GroupScene& s) { Locked(s.inner); },
     [](GroupScene& s) { s.button->transform()->SetParent(s.elsewhere->transform(), false); }, true},
    {"the panel moves under a locked one", [](GroupScene& s) { Locked(s.elsewhere); },
     [](GroupScene& s) { s.inner->transform()->SetParent(s.elsewhere->transform(), false); }, false},
    {"an inner group starts ignoring a locked outer one",
     [](GroupScene& s) {
         // The inner group is itself interactable; the button is held back by the outer lock alone
         // until the inner group ignores it.
         Locked(s.outer);
         s.inner->AddComponent<CanvasGroup>();
     },
     [](GroupScene& s) { Group(s.inner)->SetIgnoreParentGroups(true); }, true},
    {"an inner group stops ignoring a locked outer one",
     [](GroupScene& s) {
         Locked(s.outer);
         s.inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
     },
     [](GroupScene& s) { Group(s.inner)->SetIgnoreParentGroups(false); }, false},
    {"the panel is hidden, locked and shown again", [](GroupScene& s) { s.inner->AddComponent<CanvasGroup>(); },
     [](GroupScene& s) {
         // Hiding, locking and showing happen between two frames, so a change made while the panel
         // is inactive must still be picked up.
         s.inner->SetActive(false);
         Group(s.inner)->SetInteractable(false);
         s.inner->SetActive(true);
     },
     false},
    {"a second group on the panel is locked",
     [](GroupScene& s) {
         // Two groups on one object: the change goes to the second, which a lookup that stops at
         // the first would miss.
         s.inner->AddComponent<CanvasGroup>();
         s.inner->AddComponent<CanvasGroup>();
     },
     [](GroupScene& s) { s.inner->GetComponents<CanvasGroup>()[1]->SetInteractable(false); }, false},
};

class SelectableGroupsTest : public UiFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The setting is not part of the fixture, so it is put back after each test, or the run
    // without caches would leave them off for later tests.
    void TearDown() override { SetFrameCachesEnabled(true); }

    GroupScene Make() {
        GroupScene s;
        GameObject* canvas = MakeCanvas();
        s.outer = MakeRect("Outer", canvas, {}, {400, 400});
        s.inner = MakeRect("Inner", s.outer, {}, {300, 300});
        s.elsewhere = MakeRect("Elsewhere", canvas, {0, 300}, {300, 100});
        Image* face = MakeImage("Play", s.inner, {}, {160, 60});
        s.button = face->gameObject()->AddComponent<Button>();
        // Without a fade the tint reaches its target at once; otherwise one frame would catch it
        // part of the way.
        s.button->colors.fadeDuration = 0.0f;
        return s;
    }
};

TEST_P(SelectableGroupsTest, TheLookFollowsEveryGroupChangeByTheNextFrame) {
    SetFrameCachesEnabled(GetParam());
    for (const GroupCase& c : CASES) {
        // Failures do not stop the loop, so the trace tells which case they belong to.
        SCOPED_TRACE(c.name);
        GroupScene s = Make();
        c.before(s);
        Frames();
        c.change(s);
        Frames();
        EXPECT_EQ(s.button->IsInteractable(), c.interactableAfter);
        const Color expected = c.interactableAfter ? s.button->colors.normalColor : s.button->colors.disabledColor;
        EXPECT_EQ(s.button->targetGraphic->tint(), expected);
        // No case moves the outer panel, so its parent is still the canvas, which the scene keeps
        // no pointer to.
        Destroy(s.outer->transform()->parent()->gameObject());
        Destroy(s.elsewhere);
        Frames();
    }
}

TEST_P(SelectableGroupsTest, ACopyFollowsItsOwnGroups) {
    SetFrameCachesEnabled(GetParam());
    GroupScene s = Make();
    CanvasGroup* original = s.inner->AddComponent<CanvasGroup>();
    Frames();
    // The source button has been through a frame with its own group by now, so the copy must not
    // go on using what the source found.
    GameObject* copy = Instantiate(s.inner, s.elsewhere->transform());
    Button* copied = copy->GetComponentInChildren<Button>();
    ASSERT_NE(copied, nullptr);
    Frames();
    original->SetInteractable(false);
    Frames();
    EXPECT_FALSE(s.button->IsInteractable());
    EXPECT_TRUE(copied->IsInteractable());
    // The roles are swapped: the copy is locked and the original freed, so each button must follow
    // its own group in both directions.
    copy->GetComponent<CanvasGroup>()->SetInteractable(false);
    original->SetInteractable(true);
    Frames();
    EXPECT_TRUE(s.button->IsInteractable());
    EXPECT_EQ(copied->targetGraphic->tint(), copied->colors.disabledColor);
}

// Bool yields false and true, and the names mark the runs in the test output.
INSTANTIATE_TEST_SUITE_P(Caches, SelectableGroupsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Kept" : "Bypassed"; });

} // namespace
} // namespace engine::test
