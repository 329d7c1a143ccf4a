// The stack's own operations and the narrow-screen rule.
#include "BottleUiFixture.h"

#include "games/bottle_flip/ui/GamePlayUI.h"
#include "games/bottle_flip/ui/LevelProgressUI.h"

#include "engine/ui/RectTransform.h"

namespace {

using bottle_flip::BottleUIManager;

struct ScreenStackTest : BottleUiFixture {};

TEST_F(ScreenStackTest, DuplicatesGoBackHideScreenAndMissingTemplates) {
    Start();
    ASSERT_EQ(StackText(), "0");
    // A screen already on the stack is appended again and shown.
    BottleUIManager::ShowScreen(Screen::SecondChanceScreen);
    BottleUIManager::ShowScreen(Screen::MainMenuScreen);
    EXPECT_EQ(StackText(), "040");
    EXPECT_TRUE(Shown(Screen::MainMenuScreen));
    // GoBack hides the top, takes the first occurrence out and shows the new top.
    BottleUIManager::GoBack();
    EXPECT_EQ(StackText(), "40");
    EXPECT_TRUE(Shown(Screen::MainMenuScreen)) << "the top is the same screen, shown again";

    // HideScreen of the top does not show the screen below.
    BottleUIManager::HideScreen(Screen::MainMenuScreen);
    EXPECT_EQ(StackText(), "4");
    EXPECT_FALSE(Shown(Screen::SecondChanceScreen));
    EXPECT_FALSE(Shown(Screen::MainMenuScreen));

    // No template (the consent screen is never opened through the stack): nothing changes.
    BottleUIManager::ShowScreen(Screen::SecondChanceScreen);
    EXPECT_EQ(BottleUIManager::ShowScreen(Screen::GdprScreen), nullptr);
    EXPECT_EQ(StackText(), "44");
    EXPECT_TRUE(Shown(Screen::SecondChanceScreen));
    BottleUIManager::HideScreen(Screen::GdprScreen);
    EXPECT_EQ(StackText(), "44");
}

TEST_F(ScreenStackTest, HideAllAndEmptyLeaveTheHudAndTheWaitingScreen) {
    Start();
    Ui().GamePlayHUDShow();
    BottleUIManager::ShowWaitingScreen();
    ASSERT_TRUE(Active("WaitingView"));
    BottleUIManager::ShowScreen(Screen::SecondChanceScreen);
    BottleUIManager::HideAllScreens();
    EXPECT_EQ(StackText(), "");
    EXPECT_FALSE(Shown(Screen::SecondChanceScreen));
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(Active("WaitingView"));
    BottleUIManager::ShowScreen(Screen::MainMenuScreen);
    BottleUIManager::EmptyStack();
    EXPECT_EQ(StackText(), "");
    EXPECT_TRUE(Shown(Screen::MainMenuScreen)) << "emptied without hiding";
    BottleUIManager::HideWaitingScreen();
    EXPECT_FALSE(Active("WaitingView"));
    EXPECT_TRUE(log.Contains("Call on hide..."));
    // ForceHideAll: the HUD and the end-of-game screen, without the hide hook.
    Ui().ForceHideAll();
    EXPECT_FALSE(HudShown());
}

TEST_F(ScreenStackTest, OnlyTheFirstManagerActs) {
    Start();
    BottleUIManager* first = BottleUIManager::Instance();
    engine::GameObject::Create("Second")->AddComponent<BottleUIManager>();
    EXPECT_EQ(BottleUIManager::Instance(), first);
}

struct NarrowCase {
    int width, height;
    bool narrow;
};

struct NarrowScreen : BottleUiFixture, testing::WithParamInterface<NarrowCase> {};

TEST_P(NarrowScreen, TopBarAndProgressBarMoveDownAboveTheRatioLimit) {
    input.SetScreenSize(GetParam().width, GetParam().height);
    Start();
    EXPECT_EQ(Ui().IsNarrowScreen(), GetParam().narrow);
    auto* top = static_cast<engine::RectTransform*>(engine::GameObject::Find("TopPanel")->transform());
    EXPECT_FLOAT_EQ(top->anchoredPosition().y, GetParam().narrow ? -160.0f : -20.0f);
    Play();
    auto* bar = static_cast<engine::RectTransform*>(engine::GameObject::Find("LevelProgress")->transform());
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, GetParam().narrow ? -130.0f : -76.0f);
}

INSTANTIATE_TEST_SUITE_P(Ratios, NarrowScreen,
                         testing::Values(NarrowCase{1080, 1920, false}, NarrowCase{1000, 1880, false},
                                         NarrowCase{1000, 1881, true}, NarrowCase{1080, 2340, true},
                                         NarrowCase{1536, 2048, false}));

} // namespace
