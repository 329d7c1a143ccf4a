// The settings fold-out and its stored switches (0 is on), the generic
// stored toggle, and the home overlay's badge.
#include "ShellFixture.h"

#include "engine/render/Sprite.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/taxi/shell/HomePanelControl.h"
#include "games/taxi/shell/SettingsPanelControl.h"
#include "games/taxi/shell/ToggleButton.h"

namespace taxi::test {
namespace {

using engine::PlayerPrefs;

// The shell is filled when Open() builds the scene, so both helpers may be used only after that
// call.
struct SettingsTest : ShellFixture {
    SettingsPanelControl& settings() { return *shell.settings; }
    // The underscore keeps it from hiding the fixture's Open(), which loads the scene.
    bool Open_() { return settings().CloseOrOpen; }
};

TEST_F(SettingsTest, StoredSwitchesReadZeroAsOn) {
    // Written before Open() so the panel finds them at start. Any value but 0 reads as off, here
    // 5, and an off switch is drawn at half alpha.
    PlayerPrefs::SetInt("Audio", 5);
    PlayerPrefs::SetInt("Vibration", 0);
    Open();
    EXPECT_FALSE(settings().AudioOn);
    EXPECT_FLOAT_EQ(settings().AudioButton->color().a, 0.5f);
    EXPECT_TRUE(settings().VibrationOn);
    EXPECT_FLOAT_EQ(settings().VibrationButton->color().a, 1.0f);
    EXPECT_FALSE(SettingsPanelControl::SoundOn());

    // Through the fold-out, as a player: the gear, then the switches.
    Tap("SettingsButton");
    // Lets the fold-out finish, since Tap aims at where the button is on screen at that moment.
    Seconds(0.7f);
    Tap("AudioButton");
    EXPECT_EQ(PlayerPrefs::GetInt("Audio"), 0);
    EXPECT_TRUE(settings().AudioOn);
    EXPECT_FLOAT_EQ(settings().AudioButton->color().a, 1.0f);
    Tap("VibrationButton");
    EXPECT_EQ(PlayerPrefs::GetInt("Vibration"), 1);
    EXPECT_FALSE(settings().VibrationOn);
    // This button must leave both stored switches as they were.
    Tap("GDPRButton");
    EXPECT_EQ(PlayerPrefs::GetInt("Audio"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Vibration"), 1);
}

TEST_F(SettingsTest, GearIgnoresPressesWhileOpeningNotWhileClosing) {
    Open();
    settings().OnSettingsButtonPressed();
    // Three frames are far less than the animation takes, so the second press lands in the middle
    // of it.
    engine.StepFrames(3);
    settings().OnSettingsButtonPressed();
    EXPECT_TRUE(Open_()) << "ignored while it opens";
    Seconds(0.6f);
    EXPECT_FALSE(settings().animmationRunning);
    EXPECT_NEAR(settings().GDPRButton->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(settings().SettingsBG->transform()->localScale().x, 1.0f, 1e-3f);
    settings().OnSettingsButtonPressed();
    engine.StepFrames(3);
    settings().OnSettingsButtonPressed();
    EXPECT_TRUE(Open_()) << "closing does not block: the second press opens again";
}

TEST_F(SettingsTest, ToggleButtonNormalisesItsStoredValue) {
    Open();
    PlayerPrefs::SetInt("SomeSwitch", 7);
    engine::GameObject* object = engine::GameObject::Create("Toggle");
    // Kept inactive while it is put together, so that the toggle first wakes with its preference
    // name, button and sprites in place.
    object->SetActive(false);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    ToggleButton* toggle = object->AddComponent<ToggleButton>();
    toggle->prefName = "SomeSwitch";
    toggle->btnToggle = button;
    toggle->imgToggleOn = engine::Sprite::CreateBlank({1, 1});
    toggle->imgToggleOff = engine::Sprite::CreateBlank({2, 2});
    object->SetActive(true);
    EXPECT_FALSE(toggle->isToggleOn);
    // The stored 7 is read as off and written back as 1, leaving only 0 or 1 in the store.
    EXPECT_EQ(PlayerPrefs::GetInt("SomeSwitch"), 1);
    EXPECT_EQ(object->GetComponent<engine::Image>()->sprite(), toggle->imgToggleOff);
    button->onClick.Invoke();
    EXPECT_TRUE(toggle->isToggleOn);
    EXPECT_EQ(PlayerPrefs::GetInt("SomeSwitch"), 0);
    EXPECT_EQ(object->GetComponent<engine::Image>()->sprite(), toggle->imgToggleOn);
    // Disabled and enabled again: one listener, one flip per click.
    object->SetActive(false);
    object->SetActive(true);
    button->onClick.Invoke();
    // One flip turns 0 into 1. A second listener left over from the first enabling would flip it
    // straight back to 0.
    EXPECT_EQ(PlayerPrefs::GetInt("SomeSwitch"), 1);
}

TEST_F(SettingsTest, BadgeWhenACarCanBeBought) {
    Open();
    HomePanelControl& home = *shell.home;
    struct Case {
        int cash;
        bool allUnlocked;
        bool badge;
    };
    // The badge needs both enough cash and a car still locked: 999 is one short of the limit, and
    // in the first case nothing is left to buy.
    for (const Case& c : {Case{1000, true, false}, Case{999, false, false}, Case{1000, false, true}}) {
        PlayerPrefs::SetInt("Cash", c.cash);
        // Unless all are unlocked, car 9 alone stays locked, which shows that a single one is
        // enough.
        for (int n = 2; n <= 26; ++n)
            PlayerPrefs::SetInt("NormalCar" + std::to_string(n), c.allUnlocked || n != 9 ? 1 : 0);
        home.CheckForButtonState();
        EXPECT_EQ(home.IndicatorPanel->gameObject()->activeSelf(), c.badge) << c.cash << " " << c.allUnlocked;
    }
}

} // namespace
} // namespace taxi::test
