/*
 * Checks single toggles and groups of them through real clicks and direct calls. Every toggle made
 * here writes its name and new state to a shared log when its change event is raised, so the tests
 * can compare which events came and in what order. The fixture supplies the canvas, on which the
 * group component is placed as well.
 */
#include "UiFixture.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>
#include <vector>

namespace engine::test {
namespace {

class ToggleTest : public UiFixture {
protected:
    GameObject* canvas = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
    }

    // Sets the starting state silently and adds the listener last, so building a toggle leaves
    // nothing in the log.
    Toggle* MakeToggle(const std::string& name, Vector2 position, bool on, ToggleGroup* group = nullptr) {
        GameObject* object = MakeImage(name, canvas, position, {50, 50})->gameObject();
        Image* check = MakeImage(name + " Check", object, {}, {30, 30});
        // The check mark lies over the face and must not catch the clicks meant for the toggle.
        check->SetRaycastTarget(false);
        Toggle* toggle = object->AddComponent<Toggle>();
        toggle->graphic = check;
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener(
            [this, name](bool value) { log.push_back(name + (value ? " on" : " off")); });
        return toggle;
    }
};

TEST_F(ToggleTest, ClickFlipsAndShowsTheCheckMark) {
    Toggle* sound = MakeToggle("Sound", {}, true);
    // Without a transition the check mark's alpha can be compared exactly right after the click.
    sound->toggleTransition = Toggle::ToggleTransition::None;
    ClickAt({270, 480});
    EXPECT_FALSE(sound->isOn());
    EXPECT_EQ(sound->graphic->tint().a, 0.0f);
    ClickAt({270, 480});
    EXPECT_TRUE(sound->isOn());
    EXPECT_EQ(sound->graphic->tint().a, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"Sound off", "Sound on"}));
}

TEST_F(ToggleTest, SetIsOnRaisesOnlyOnAChange) {
    Toggle* toggle = MakeToggle("T", {}, false);
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(log, (std::vector<std::string>{"T on"}));
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    ToggleGroup* group = canvas->AddComponent<ToggleGroup>();
    Toggle* easy = MakeToggle("Easy", {-100, 0}, true, group);
    Toggle* hard = MakeToggle("Hard", {100, 0}, false, group);
    Frames();

    // The hard toggle is centred 100 to the right of the screen's middle, at x 370.
    ClickAt({370, 480});
    EXPECT_TRUE(hard->isOn());
    EXPECT_FALSE(easy->isOn());
    // The toggle being replaced reports off before the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"Easy off", "Hard on"}));

    // The last one on cannot be switched off, and nothing is raised.
    log.clear();
    ClickAt({370, 480});
    EXPECT_TRUE(hard->isOn());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{hard}));

    group->allowSwitchOff = true;
    ClickAt({370, 480});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, AStrictGroupStartsWithOneOn) {
    ToggleGroup* group = canvas->AddComponent<ToggleGroup>();
    Toggle* first = MakeToggle("First", {-100, 0}, false, group);
    Toggle* second = MakeToggle("Second", {100, 0}, false, group);
    // Neither was made on; after a frame the group has switched on the first.
    Frames();
    EXPECT_TRUE(first->isOn());
    EXPECT_FALSE(second->isOn());
}

} // namespace
} // namespace engine::test
