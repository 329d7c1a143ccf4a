// The garage in the scene "Game": the strip's snapping and flicks, the
// banner and controls by panel kind, the stored unlocks and choice, the
// random draw, the two controls by cash, and the taxi's look.
#include "TaxiSceneFixture.h"

#include "games/taxi/shell/ButtonControl.h"
#include "games/taxi/shell/GarageButtons.h"
#include "games/taxi/shell/GarageCars.h"
#include "games/taxi/shell/GarageControl.h"
#include "games/taxi/shell/SubGarageControl.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <limits>
#include <map>


namespace {

using engine::PlayerPrefs;
using taxi::ButtonControl;
using taxi::GarageControl;

// Drives the garage through its public controls and compares three things: the buttons on screen,
// the stored keys and the taxi in play. Stored values a test needs at the start are written before
// `OpenGarage`, so that the garage opens with them.
struct GarageTest : TaxiSceneFixture {
    // Opens the scene and the garage as the home overlay's control does.
    GarageControl& OpenGarage() {
        Open();
        taxi::GameCanvasControl::Instance->OnGarageButtonpressed();
        // Gives the opening time to finish, so that tests read a settled panel; the first test
        // expects its scale near 1.1 right after this.
        Wait(0.6f);
        return *GarageControl::Instance;
    }
    // Looks the button up by object name on each call, so the result belongs to the scene that is
    // open now and not to one opened earlier.
    ButtonControl& Button(const std::string& name) {
        GameObject* object = engine::GameObject::Find(name);
        EXPECT_TRUE(object) << name;
        return *object->GetComponent<ButtonControl>();
    }
    // Starts at 2 because car 0 is available from the start and car 1 is the social car, which has
    // its own way of unlocking. With {5, 7} the draw has exactly those two cars left to choose
    // from.
    static void UnlockAllNormalBut(std::initializer_list<int> locked) {
        for (int n = 2; n < taxi::GarageCars::NORMAL_COUNT; ++n)
            if (std::find(locked.begin(), locked.end(), n) == locked.end())
                PlayerPrefs::SetInt("NormalCar" + std::to_string(n), 1);
    }
    using GameObject = engine::GameObject;
};

TEST_F(GarageTest, AFreshInstallShowsCarZeroSelectedTheSocialCarAndSilhouettes) {
    GarageControl& garage = OpenGarage();
    EXPECT_EQ(garage.SelectedSubPanelNumber, 0);
    EXPECT_TRUE(Button("NormalCar0").isSelected);
    // White leaves the sprite's own colours; the black tint on the locked cars below turns theirs
    // into a silhouette.
    EXPECT_EQ(Button("NormalCar0").Car->color(), engine::Color::white());
    ButtonControl& social = Button("NormalCar1");
    EXPECT_TRUE(social.isInstaButton);
    EXPECT_FALSE(social.isUnlocked);
    EXPECT_TRUE(social.InstaIcon->gameObject()->activeInHierarchy());
    for (int n = 2; n < taxi::GarageCars::NORMAL_COUNT; ++n) {
        ButtonControl& car = Button("NormalCar" + std::to_string(n));
        EXPECT_FALSE(car.isUnlocked) << n;
        EXPECT_EQ(car.Car->color(), engine::Color::black()) << n;
    }
    for (int n = 0; n < taxi::GarageCars::VIDEO_COUNT; ++n) {
        // The label and the stored count are checked together: a fresh install must also write the
        // 4, not just show it.
        EXPECT_EQ(Button("VideoCar" + std::to_string(n)).remainingVideoNumberText->text(), "X4");
        EXPECT_EQ(PlayerPrefs::GetInt("VideoRemained" + std::to_string(n)), 4);
    }
    EXPECT_EQ(garage.UnlockTypeText->text(), GarageControl::NORMAL_TEXT);
    EXPECT_TRUE(garage.RandomUnLockButton->gameObject()->activeSelf());
    EXPECT_TRUE(garage.CashRewardedButton->gameObject()->activeSelf());
    EXPECT_NEAR(garage.transform()->localScale().x, 1.1f, 1e-3f);
}

TEST_F(GarageTest, TheStripSnapsSettlesAndFlicks) {
    GarageControl& garage = OpenGarage();
    ASSERT_EQ(garage.PanelCount(), 5);
    // Five panels leave four gaps over the range 0 to 1, so neighbouring snaps are 1 / 4 = 0.25
    // apart.
    const float snaps[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int p = 0; p < 5; ++p)
        EXPECT_FLOAT_EQ(garage.SnapPosition(p), snaps[p]);

    // A slow release goes to the nearest snap, with the borders halfway between two. 0.124 lies
    // just below 0.125 and stays on panel 0; 0.38 lies just above 0.375 and goes to panel 2.
    // Positions past either end, such as 1.2 and -0.2, give the last and the first panel.
    struct Settle {
        float position;
        int panel;
    };
    for (const Settle& c : {Settle{0.0f, 0}, Settle{0.124f, 0}, Settle{0.3f, 1}, Settle{0.38f, 2}, Settle{0.74f, 3},
                            Settle{0.9f, 4}, Settle{1.2f, 4}, Settle{-0.2f, 0}}) {
        garage.SR->SetHorizontalNormalizedPosition(c.position);
        EXPECT_EQ(garage.GetCurrentSubPanelNumber(false, 0), c.panel) << c.position;
    }
    // A flick moves one panel from the selected one and stops at the ends: 3 with direction 1
    // gives 4, while 4 with direction 1 stays 4.
    struct Flick {
        int from, direction, panel;
    };
    for (const Flick& c : {Flick{0, -1, 0}, Flick{0, 1, 1}, Flick{3, 1, 4}, Flick{4, 1, 4}, Flick{2, -1, 1}}) {
        // The strip itself is not moved in this loop, so the result has to come from the selected
        // number and not from the position.
        garage.SelectedSubPanelNumber = c.from;
        EXPECT_EQ(garage.GetCurrentSubPanelNumber(true, c.direction), c.panel);
    }

    // A drag of 0.3 s to the left is a flick to the next panel; a slower one
    // settles where the strip is.
    auto* drag = garage.SR->GetComponent<taxi::DragControl>();
    ASSERT_TRUE(drag);
    engine::PointerEventData event;
    // The pointer goes from x = 400 to x = 300, a drag to the left, which leads to the higher
    // panel: 1 becomes 2.
    event.pressPosition = {400, 500};
    event.position = {300, 500};
    garage.GotoDirectCurrentSeletedPanel(1);
    drag->OnDrag(event);
    // The timer is set by hand after `OnDrag`, so the length of the drag does not depend on frame
    // times. 0.3 still counts as a flick; the 0.31 used below is already too slow.
    drag->dragTimer = 0.3f;
    drag->OnEndDrag(event);
    EXPECT_EQ(garage.SelectedSubPanelNumber, 2);
    // Lets three frames pass before the timer is read. The output to stderr is a trace for reading
    // a failed run; no expectation uses it.
    for (int f = 0; f < 3; ++f) {
        Wait(1.0f / 60);
        std::cerr << "active " << garage.RandomUnLockButton->gameObject()->activeSelf() << " scale "
                  << garage.RandomUnLockButton->transform()->localScale().x << " panel "
                  << garage.SelectedSubPanelNumber << " start " << garage.startComplete << " drag " << garage.dragging
                  << "\n";
    }
    EXPECT_FLOAT_EQ(drag->dragTimer, 0.0f);
    drag->OnDrag(event);
    drag->dragTimer = 0.31f;
    // The same leftward drag, now slow: the nearest snap to 0.3 is 0.25, so panel 1 is selected
    // although the flick had left 2 selected.
    garage.SR->SetHorizontalNormalizedPosition(0.3f);
    drag->OnEndDrag(event);
    EXPECT_EQ(garage.SelectedSubPanelNumber, 1);
    // The selection changes at once but the strip glides, so its position is checked after a
    // pause.
    Wait(1.5f);
    EXPECT_NEAR(garage.SR->horizontalNormalizedPosition(), 0.25f, 0.01f);
}

TEST_F(GarageTest, TheBannerChangesOnlyWithThePanelsKindAndTheControlsFollow) {
    PlayerPrefs::SetString("CarType", "NormalCar");
    // Cars 9 to 17 are unlocked before the garage opens, which leaves panel 1 without a locked car
    // while panel 2 still has some.
    for (int n = 9; n < 18; ++n)
        PlayerPrefs::SetInt("NormalCar" + std::to_string(n), 1);
    GarageControl& garage = OpenGarage();
    // A marker text shows whether the banner is written at all. Comparing with the normal text
    // would also pass if the garage rewrote the same words.
    garage.UnlockTypeText->SetText("unchanged");
    garage.GotoDirectCurrentSeletedPanel(1); // normal to normal, and no locked car there
    Wait(0.5f);
    EXPECT_EQ(garage.UnlockTypeText->text(), "unchanged");
    EXPECT_FALSE(garage.RandomUnLockButton->gameObject()->activeSelf());
    EXPECT_FALSE(garage.CashRewardedButton->gameObject()->activeSelf());

    // Still a panel of normal cars, but with locked ones again, so the draw control has to come
    // back after it was hidden.
    garage.GotoDirectCurrentSeletedPanel(2);
    Wait(0.5f);
    EXPECT_EQ(garage.SelectedSubPanelNumber, 2);
    EXPECT_TRUE(garage.RandomUnLockButton->gameObject()->activeSelf());
    garage.GotoDirectCurrentSeletedPanel(3);
    Wait(0.5f);
    EXPECT_EQ(garage.UnlockTypeText->text(), GarageControl::VIDEO_TEXT);
    EXPECT_FALSE(garage.RandomUnLockButton->gameObject()->activeSelf());
    garage.GotoDirectCurrentSeletedPanel(4);
    Wait(0.5f);
    EXPECT_EQ(garage.UnlockTypeText->text(), GarageControl::LEGENDARY_TEXT);
    // The panel's alpha is back at 1, so the change of banner has finished its fade within the
    // half second.
    EXPECT_NEAR(garage.UnlockTypePanel->color().a, 1.0f, 1e-3f);
}

TEST_F(GarageTest, AVideoRewardCountsDownAndTheLastUnlocksAndSelects) {
    GarageControl& garage = OpenGarage();
    garage.OnReceivedCarReward(2);
    EXPECT_EQ(PlayerPrefs::GetInt("VideoRemained2"), 3);
    EXPECT_EQ(Button("VideoCar2").remainingVideoNumberText->text(), "X3");
    EXPECT_EQ(PlayerPrefs::GetInt("VideoCar2"), 0);
    // Skips ahead to the last video: the next reward takes the count from 1 to 0, which unlocks
    // the car and makes it the chosen one.
    PlayerPrefs::SetInt("VideoRemained2", 1);
    garage.OnReceivedCarReward(2);
    EXPECT_EQ(PlayerPrefs::GetInt("VideoCar2"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("CarType"), "VideoCar");
    EXPECT_EQ(PlayerPrefs::GetInt("CarId"), 2);
    EXPECT_TRUE(Button("VideoCar2").isSelected);
    EXPECT_FALSE(Button("NormalCar0").isSelected);
    // A stored count at the bottom of the range stays there instead of wrapping to the top.
    PlayerPrefs::SetInt("VideoRemained3", std::numeric_limits<int>::min());
    garage.OnReceivedCarReward(3);
    EXPECT_EQ(PlayerPrefs::GetInt("VideoRemained3"), std::numeric_limits<int>::min());
}

// The highlighted buttons of a running draw, frame by frame: a highlight
// sets the button's scale up at once, then it shrinks back.
std::vector<int> WatchDraw(GarageTest& test, const std::vector<int>& ids, float seconds) {
    std::vector<int> highlights;
    std::map<int, float> scale;
    // The scales at the start are the baseline, so a highlight that is already showing is not
    // counted; the caller has to add it.
    for (int id : ids)
        scale[id] = test.Button("NormalCar" + std::to_string(id)).transform()->localScale().x;
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
        test.Wait(1.0f / 60.0f);
        for (int id : ids) {
            const float now = test.Button("NormalCar" + std::to_string(id)).transform()->localScale().x;
            // Only growth between two frames counts. The shrinking that follows a highlight lowers
            // the scale, and the margin of 0.001 keeps rounding from looking like growth.
            if (now > scale[id] + 1e-3f)
                highlights.push_back(id);
            scale[id] = now;
        }
    }
    return highlights;
}

// With two cars left the draw must switch between them, and the winner is the car that was not
// highlighted last. If the ten highlights start with 5 they end with 7, and 5 is unlocked.
TEST_F(GarageTest, ADrawOverTwoCarsAlternatesTenTimesAndUnlocksTheOther) {
    UnlockAllNormalBut({5, 7});
    PlayerPrefs::SetInt("Cash", 1000);
    GarageControl& garage = OpenGarage();
    garage.RandomUnLockButton->onClick.Invoke();
    // Scrolling and the back control are blocked while the draw runs, and both must be given back
    // at its end.
    EXPECT_TRUE(garage.disableScrolling);
    EXPECT_FALSE(garage.BackButton->interactable());
    // The first highlight comes with the press.
    std::vector<int> highlights = {Button("NormalCar5").transform()->localScale().x > 1.01f ? 5 : 7};
    // The press gave the first highlight, so this watch has to find the other nine; 2.5 seconds is
    // enough for the whole draw to end.
    for (int id : WatchDraw(*this, {5, 7}, 2.5f))
        highlights.push_back(id);
    ASSERT_EQ(highlights.size(), 10u);
    // No two neighbours being equal means strict alternation here, since there are just two ids.
    for (std::size_t i = 1; i < highlights.size(); ++i)
        EXPECT_NE(highlights[i], highlights[i - 1]);
    const int unlocked = highlights.back() == 5 ? 7 : 5;
    EXPECT_EQ(PlayerPrefs::GetInt("NormalCar" + std::to_string(unlocked)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NormalCar" + std::to_string(highlights.back())), 0);
    EXPECT_EQ(PlayerPrefs::GetString("CarType"), "NormalCar");
    EXPECT_EQ(PlayerPrefs::GetInt("CarId"), unlocked);
    // The draw costs 1000, so the exact amount leaves 0.
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 0);
    EXPECT_FALSE(garage.disableScrolling);
    EXPECT_TRUE(garage.BackButton->interactable());
}

TEST_F(GarageTest, ADrawOverOneCarUnlocksItAtOnceAndTakesTheCash) {
    UnlockAllNormalBut({3});
    PlayerPrefs::SetInt("Cash", 1500);
    GarageControl& garage = OpenGarage();
    // No time passes between the press and the checks: with a single candidate there is no run of
    // highlights to wait for. The price is the same as for a longer draw, 1500 - 1000 = 500.
    garage.RandomUnLockButton->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("NormalCar3"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CarId"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 500);
    EXPECT_TRUE(Button("NormalCar3").isSelected);
    EXPECT_FALSE(garage.disableScrolling);
}

TEST_F(GarageTest, PressesSelectOnlyWhatTheRulesAllow) {
    OpenGarage();
    // The selected car only clicks; a locked draw car and a locked video car do nothing.
    for (const char* name : {"NormalCar0", "NormalCar4", "VideoCar1"}) {
        Button(name).OnButtonPressed();
        EXPECT_EQ(PlayerPrefs::GetString("CarType"), "NormalCar") << name;
        EXPECT_EQ(PlayerPrefs::GetInt("CarId"), 0) << name;
    }
    // Legendary cars can be chosen on a fresh install, without any unlock stored first.
    for (int id = 0; id < taxi::GarageCars::LEGENDARY_COUNT; ++id) {
        Button("LegendaryCar" + std::to_string(id)).OnButtonPressed();
        EXPECT_EQ(PlayerPrefs::GetString("CarType"), "LegendaryCar");
        EXPECT_EQ(PlayerPrefs::GetInt("CarId"), id);
        EXPECT_TRUE(Button("LegendaryCar" + std::to_string(id)).isSelected);
    }
    EXPECT_FALSE(Button("NormalCar0").isSelected);
    // Going back to car 0 shows that a deselected car which is unlocked can be chosen again.
    Button("NormalCar0").OnButtonPressed();
    EXPECT_EQ(PlayerPrefs::GetString("CarType"), "NormalCar");
}

TEST_F(GarageTest, TheSocialCarNeedsANetwork) {
    OpenGarage();
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    Button("NormalCar1").OnButtonPressed();
    // The pause shows that the unlock does not arrive late either, as it does on the button in the
    // second half of this test.
    Wait(1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("NormalCar1"), 0);
    EXPECT_FALSE(Button("NormalCar1").isUnlocked);

    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Button("NormalCar1").OnButtonPressed();
    // The stored unlock and choice are there right after the press; the button's own flags are
    // read after a further 0.6 seconds.
    EXPECT_EQ(PlayerPrefs::GetInt("NormalCar1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CarId"), 1);
    Wait(0.6f);
    EXPECT_TRUE(Button("NormalCar1").isUnlocked);
    EXPECT_TRUE(Button("NormalCar1").isSelected);
}

TEST_F(GarageTest, BothControlsFollowTheCash) {
    // The two controls are opposites around the price of a draw: at 999 the video control pulses
    // and the draw is dimmed, at 1000 it is the other way round.
    struct Case {
        int cash;
        bool randomPulses, videoPulses, drawStarts;
    };
    for (const Case& c : {Case{999, false, true, false}, Case{1000, true, false, true}}) {
        SCOPED_TRACE(c.cash);
        PlayerPrefs::SetInt("Cash", c.cash);
        GarageControl& garage = OpenGarage();
        auto* random = garage.RandomUnLockButton->GetComponent<taxi::RandomUnlockButtonControl>();
        auto* video = garage.CashRewardedButton->GetComponent<taxi::RewardedVideoButtonControl>();
        Wait(0.2f);
        EXPECT_EQ(random->animationSet, c.randomPulses);
        EXPECT_NEAR(random->OverlayImage->color().a, c.randomPulses ? 0.0f : 0.5f, 1e-3f);
        EXPECT_EQ(video->animationSet, c.videoPulses);
        // The press is made in both cases; with 999 it must leave scrolling enabled, which shows
        // that no draw began.
        garage.RandomUnLockButton->onClick.Invoke();
        EXPECT_EQ(garage.disableScrolling, c.drawStarts);
        if (c.drawStarts) {
            Wait(0.1f);
            EXPECT_NEAR(random->OverlayImage->color().a, 0.5f, 1e-3f) << "dimmed during the draw";
        }
        // Longer than a draw takes, so none is still running when the case ends.
        Wait(3.0f);
    }
}

TEST_F(GarageTest, ASecondDisappearanceWhileShrinkingDoesNothing) {
    GarageControl& garage = OpenGarage();
    auto* random = garage.RandomUnLockButton->GetComponent<taxi::RandomUnlockButtonControl>();
    random->DisableTheButton();
    EXPECT_TRUE(random->disabling);
    Wait(0.1f);
    // Taken in the middle of the shrink, so the later, smaller scale proves that the second call
    // did not stop it.
    const float shrinking = random->transform()->localScale().x;
    random->DisableTheButton();
    Wait(0.05f);
    EXPECT_LT(random->transform()->localScale().x, shrinking - 1e-3f) << "the first shrink goes on";
}

TEST_F(GarageTest, TheChosenCarDrivesTheNextRun) {
    GarageControl& garage = OpenGarage();
    Button("LegendaryCar2").OnButtonPressed();
    // The display gives the taxi in play its look at once.
    EXPECT_EQ(Car().LightOffSprite, taxi::GarageCars::Get().legendaryOff[2]);
    EXPECT_EQ(Car().LightOnSprite, taxi::GarageCars::Get().legendaryOn[2]);
    garage.BackButton->onClick.Invoke();
    EXPECT_FALSE(garage.gameObject()->activeSelf());
    // Opening the scene again checks that the choice outlives the garage visit in which it was
    // made.
    Open(0, 2, false);
    Wait(0.2f);
    const auto body = Car().GetComponent<engine::SpriteRenderer>()->sprite;
    // Either sprite is right, because the light may be on or off at the moment of reading.
    EXPECT_TRUE(body == taxi::GarageCars::Get().legendaryOff[2] || body == taxi::GarageCars::Get().legendaryOn[2]);
    EXPECT_EQ(Car().LightOffSprite, taxi::GarageCars::Get().legendaryOff[2]);
}

} // namespace
