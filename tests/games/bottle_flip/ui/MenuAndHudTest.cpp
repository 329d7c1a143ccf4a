// The main menu's switches, the settings panel, the HUD and the layout helpers.
#include "BottleUiFixture.h"

#include "games/bottle_flip/ui/BannerBackResizer.h"
#include "games/bottle_flip/ui/FlyingsGems.h"
#include "games/bottle_flip/ui/GameNameReplacer.h"
#include "games/bottle_flip/ui/GameOverUI.h"
#include "games/bottle_flip/ui/GameTitle.h"
#include "games/bottle_flip/ui/MainMenuUI.h"
#include "games/bottle_flip/ui/SafeScreenResizer.h"
#include "games/bottle_flip/ui/SettingsPanel.h"
#include "games/bottle_flip/ui/TextUrl.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/lib/SoundGroupSystem.h"
#include "engine/lib/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hub/MyAds.h"

#include <nlohmann/json.hpp>

namespace {

using bottle_flip::GameData;

struct MenuAndHudTest : BottleUiFixture {
    // The cast is unchecked, so the main menu has to exist: call this after Start.
    bottle_flip::SettingsPanel* Panel() {
        return static_cast<bottle_flip::MainMenuUI*>(Ui().Created(Screen::MainMenuScreen))->settingsPanel.get();
    }
    // Reads the saved text, not the live object, so a check on it proves that the change was
    // written to the store.
    nlohmann::json Stored() { return nlohmann::json::parse(engine::PlayerPrefs::GetString(GameData::blockName)); }
};

TEST_F(MenuAndHudTest, SoundSwitchMutesAtOnceIsStoredAndTheIconFollows) {
    Start();
    auto* menu = static_cast<bottle_flip::MainMenuUI*>(Ui().Created(Screen::MainMenuScreen));
    EXPECT_EQ(menu->soundIcon->sprite(), menu->soundOnSprite);
    EXPECT_FALSE(engine::SoundGroupSystem::Get().IsMuted());
    Tap("SettingsButton");
    // The buttons inside the panel grow with the unfolding, so the test waits for it to finish
    // before tapping one of them.
    Wait(0.4f);
    ASSERT_TRUE(Panel()->IsShow());
    Tap("SoundButton");
    EXPECT_FALSE(GameData::Instance().SoundIsOn());
    // The test does not save anything itself, so finding the new value here means that the tap
    // stored it.
    EXPECT_FALSE(Stored()["SoundIsOn"].get<bool>());
    EXPECT_TRUE(engine::SoundGroupSystem::Get().IsMuted());
    EXPECT_EQ(menu->soundIcon->sprite(), menu->soundOffSprite);
    Tap("SoundButton");
    EXPECT_FALSE(engine::SoundGroupSystem::Get().IsMuted());
    EXPECT_TRUE(Stored()["SoundIsOn"].get<bool>());
}

TEST_F(MenuAndHudTest, TheSettingsPanelIgnoresPressesWhileItMovesAndNeverShowsVibration) {
    Start();
    Tap("SettingsButton");
    Tap("SettingsButton"); // during the unfold: ignored
    // Had the second press been accepted, the panel would be closed or closing by now instead of
    // shown and at rest.
    Wait(0.4f);
    EXPECT_TRUE(Panel()->IsShow());
    EXPECT_FALSE(Panel()->IsTweening());
    EXPECT_FALSE(Active("VibroButton"));
    auto* bg = static_cast<engine::RectTransform*>(Panel()->transform());
    // The panel's background is 282 wide when open and 45 when folded, while its buttons scale
    // between 1 and 0.
    EXPECT_NEAR(bg->sizeDelta().x, 282.0f, 0.01f);
    EXPECT_NEAR(engine::GameObject::Find("SoundButton")->transform()->localScale().x, 1.0f, 0.01f);
    Tap("SettingsButton");
    Wait(0.4f);
    EXPECT_FALSE(Panel()->IsShow());
    EXPECT_FALSE(Active("SettingsPanel"));
    EXPECT_NEAR(bg->sizeDelta().x, 45.0f, 0.01f);
    // Show starts the unfolding and ForceHide cuts it off in the same frame. No time passes before
    // the checks, so the folded size and scale must be set directly; that is also why the scale is
    // compared with exactly 0.
    Panel()->Show();
    Panel()->ForceHide();
    EXPECT_FALSE(Panel()->IsTweening());
    EXPECT_NEAR(bg->sizeDelta().x, 45.0f, 0.01f);
    EXPECT_EQ(engine::GameObject::Find("SoundButton")->transform()->localScale().x, 0.0f);
}

TEST_F(MenuAndHudTest, VibrationAndCameraSwitchesAreStored) {
    Start();
    auto* menu = static_cast<bottle_flip::MainMenuUI*>(Ui().Created(Screen::MainMenuScreen));
    // The handler is called directly because the vibration button is never on screen, and Tap
    // would fail to find a place to press. One click stores false, so the setting starts switched
    // on.
    menu->OnVibroBtnClick();
    EXPECT_FALSE(Stored()["vibroIsOn"].get<bool>());
    bool raised = false;
    // The subscription is kept in a variable and made before the tap, so that the change is heard
    // when it happens.
    engine::Subscription s = GameData::Instance().OnAlternateCameraModeChanged.Subscribe([&](bool v) { raised = v; });
    Tap("CameraButton");
    EXPECT_TRUE(raised);
    EXPECT_TRUE(Stored()["AlternateCameraModeEnabled"].get<bool>());
    Tap("ShopButton");
    EXPECT_TRUE(log.Contains("[MainMenuUI::OnShopBtnClick]"));
    // Read from the bottom: the main menu, type 0, stays on the stack with the shop, type 5, on
    // top of it.
    EXPECT_EQ(StackText(), "05");
}

TEST_F(MenuAndHudTest, HudLabelsBarAndGems) {
    Start();
    Play();
    // Levels count from 0 inside and from 1 on screen, so a fresh player on level 0 sees 1 and 2
    // at the ends of the bar.
    EXPECT_EQ(TextOf("LevelAText"), "1");
    EXPECT_EQ(TextOf("LevelBText"), "2");
    auto* fill = engine::GameObject::Find("ProgressFill")->GetComponent<engine::Image>();
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    progress->CurrentProgressNormalized = 0.4f;
    // The bar picks the progress up while a frame runs, so one has to be stepped. The gem label
    // further down follows the change at once and is read without a frame.
    Frame();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    GameData::Instance().AddGems(30);
    EXPECT_EQ(TextOf("HudGemsText"), "30");
    GameData::Instance().DeductGems(10);
    EXPECT_EQ(TextOf("HudGemsText"), "20");
}

TEST_F(MenuAndHudTest, PlayShowsTheTopRightTileAndKicks) {
    Start();
    Tap("PlayButton");
    EXPECT_TRUE(hub::MyAds::instance->_WERE_APP_APPEAR[hub::MyAds::_SHOW_TOP_RIGHT]->activeSelf());
    EXPECT_EQ(gamePlay->CurrentState(), bottle_flip::GamePlayControl::State::Run);
}

// One device: its window in pixels, its density, and the banner size in pixels expected for it.
struct BannerCase {
    int width, height;
    float dpi;
    float bannerWidth, bannerHeight;
};

struct BannerSize : BottleUiFixture, testing::WithParamInterface<BannerCase> {};

// The banner is chosen by the screen's diagonal and scaled by its density. 1080 x 1920 at 480 dpi
// is 2.25 x 4 inches, about 4.6 across, so it is a phone; at three times 160 dpi the 320 x 50 of
// the first case becomes 960 x 150.
TEST_P(BannerSize, PhoneUpTo6Point5InchesTabletAbove) {
    const BannerCase& c = GetParam();
    input.SetScreenSize(c.width, c.height);
    input.SetDpi(c.dpi);
    // The safe area starts at the bottom edge and ends 40 pixels below the top, so the whole inset
    // lies at the top. Screen, density and safe area are set before Start because the layout is
    // built from them.
    input.SetSafeArea(engine::Rect(0, 0, static_cast<float>(c.width), static_cast<float>(c.height) - 40.0f));
    Start();
    engine::Vector2 banner = bottle_flip::BannerBackResizer::GetDeviceBannerSize();
    EXPECT_FLOAT_EQ(banner.x, c.bannerWidth);
    EXPECT_FLOAT_EQ(banner.y, c.bannerHeight);
    auto* strip = static_cast<engine::RectTransform*>(engine::GameObject::Find("BannerBack")->transform());
    // For the first device this is 40 + 50 + 1 = 91.
    EXPECT_FLOAT_EQ(strip->sizeDelta().y, 40.0f + c.bannerHeight + 1.0f) << "top inset + banner + 1";
    auto* safe = static_cast<engine::RectTransform*>(engine::GameObject::Find("SafeArea")->transform());
    EXPECT_FLOAT_EQ(safe->offsetMin().y, 40.0f);
    EXPECT_TRUE(log.Contains("Getting device inches: "));
    EXPECT_TRUE(log.Contains("Banner back size: "));
}

// 400 x 960 px at 160 dpi is 2.5 x 6 inches: 6.5 across exactly; at 157.5758
// dpi it is 6.6 across.
INSTANTIATE_TEST_SUITE_P(Devices, BannerSize,
                         testing::Values(BannerCase{400, 960, 160.0f, 320.0f, 50.0f},
                                         BannerCase{400, 960, 157.5758f, 716.0f, 88.0f},
                                         BannerCase{1080, 1920, 480.0f, 960.0f, 150.0f}));

// At 240 dpi one dp is 1.5 pixels: 33 dp is 49.5 and loses its fraction to give 49, while 50 dp is
// exactly 75.
TEST(DpToPx, TruncatesTowardZero) {
    engine::Engine engine;
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);
    input.SetDpi(240.0f);
    engine.Step(0.01f);
    EXPECT_EQ(bottle_flip::BannerBackResizer::DpToPx(33.0f), 49);
    EXPECT_EQ(bottle_flip::BannerBackResizer::DpToPx(50.0f), 75);
}

TEST(GameNameReplacer, ReplacesEveryOccurrenceAndLeavesOtherTextsAlone) {
    using bottle_flip::GameNameReplacer;
    EXPECT_EQ(GameNameReplacer::Replace("Welcome to {n}! {n}", "{n}", "Flip"), "Welcome to Flip! Flip");
    EXPECT_EQ(GameNameReplacer::Replace("No name here", "{n}", "Flip"), "No name here");
    // The inserted name contains the placeholder itself. The search has to go on behind the
    // inserted text, since starting over would find it again without end.
    EXPECT_EQ(GameNameReplacer::Replace("{n}", "{n}", "a{n}"), "a{n}") << "the name is not replaced again";
    EXPECT_EQ(GameNameReplacer::Replace("text", "", "Flip"), "text");
}

TEST_F(MenuAndHudTest, TheTitleHoldsItsStartAndLeavesWhenPlayStarts) {
    Start();
    // The bare scene has no title, so the test builds one and switches it on before asking for the
    // instance.
    engine::GameObject* title = bottle_flip::BuildGameTitleTemplate(nullptr);
    title->SetActive(true);
    ASSERT_EQ(bottle_flip::GameTitle::Instance().get(), title->GetComponent<bottle_flip::GameTitle>());
    engine::Transform* text = title->transform()->Find("GameTitleText");
    bottle_flip::GameTitle::Instance()->Hide();
    Wait(1.0f);
    EXPECT_NEAR(text->localPosition().y, 6.0f, 1e-3f);
    // The title moves while its text is hidden at a local height of 6. After Show the text must be
    // back at local height 0 and at the new world x of 12, which shows that it moves relative to
    // the title and does not return to an old world position.
    title->transform()->SetPosition(engine::Vector3(12, 2.2f, 0)); // the next level's place
    bottle_flip::GameTitle::Instance()->Show();
    Wait(1.0f);
    EXPECT_NEAR(text->localPosition().y, 0.0f, 1e-3f) << "held at the start";
    EXPECT_NEAR(text->position().x, 12.0f, 1e-3f);
    bottle_flip::GameTitle::Instance()->Hide();
    Wait(1.0f);
    EXPECT_NEAR(text->localPosition().y, 6.0f, 1e-3f);
}

TEST_F(MenuAndHudTest, FlyingGemsStartAtTheSourceAndSettleOnTheTarget) {
    Start();
    engine::GameObject* from = engine::GameObject::CreateWith<engine::RectTransform>("From");
    engine::GameObject* to = engine::GameObject::CreateWith<engine::RectTransform>("To");
    from->transform()->SetPosition(engine::Vector3(10, 20, 0));
    to->transform()->SetPosition(engine::Vector3(300, 500, 0));
    engine::GameObject* effect = engine::GameObject::CreateWith<engine::RectTransform>("Effect");
    engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("Label", effect->transform());
    label->AddComponent<engine::Text>()->SetText("+100");
    auto* rise = label->AddComponent<engine::TweenAnimation>();
    rise->animationType = engine::TweenAnimationType::LocalMove;
    rise->endValue = engine::Vector3(0, 50, 0);
    rise->duration = 0.5f;
    // The label's rise must wait for Show, so it does not play by itself when the effect is
    // switched on.
    rise->autoPlay = false;
    auto* particles = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    particles->main.loop = false;
    // A lifetime of 3 seconds outlasts the wait of 2.5, so the particles are still alive when they
    // are counted.
    particles->main.duration = 3.0f;
    particles->main.startLifetime = 3.0f;
    // With no speed of their own, the particles can reach the target only if the effect moves
    // them.
    particles->main.startSpeed = 0.0f;
    particles->main.playOnAwake = false;
    // In world space the particle positions can be compared directly with the target's position.
    particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // The system emits nothing by itself, so the exact count below is made up of the particles
    // that the effect put there.
    particles->emission.enabled = false;
    // The effect is inactive while its fields are filled and is switched on once they are
    // complete. The next assert relies on this: the label's one animation has been collected by
    // then.
    effect->SetActive(false);
    auto* gems = effect->AddComponent<bottle_flip::FlyingsGems>();
    gems->thisTransform = static_cast<engine::RectTransform*>(effect->transform());
    gems->flyingGemsLabel = label->GetComponent<engine::Text>();
    gems->targetFrom = static_cast<engine::RectTransform*>(from->transform());
    gems->targetTo = static_cast<engine::RectTransform*>(to->transform());
    gems->coinsParticles = particles;
    gems->particleSpeed = 6.0f;
    effect->SetActive(true);
    ASSERT_EQ(gems->flyingGemsTweeners.size(), 1u);
    gems->Hide();
    EXPECT_FALSE(label->activeSelf());
    gems->Show();
    EXPECT_TRUE(label->activeSelf());
    EXPECT_NEAR(effect->transform()->position().x, 10.0f, 1e-3f);
    // Long enough for the gems to cover the roughly 561 units from (10, 20) to (300, 500) and for
    // the half-second rise of the label to end.
    Wait(2.5f);
    std::vector<engine::Particle> live;
    ASSERT_EQ(particles->GetParticles(live), bottle_flip::FlyingsGems::PARTICLES);
    for (const engine::Particle& p : live)
        EXPECT_LE(engine::Vector3::Distance(p.position, engine::Vector3(300, 500, 0)), 0.1f + 1e-3f);
    EXPECT_NEAR(label->transform()->localPosition().y, 50.0f, 1e-3f);
}

TEST_F(MenuAndHudTest, AStoredSoundOffMutesFromTheStart) {
    GameData::Instance().SetSoundIsOn(false);
    // The setting has to be saved before the instance is dropped, because Start then loads it from
    // the store. The muted sound and the icon therefore come from the stored value and not from a
    // switch being pressed.
    GameData::Instance().Save();
    GameData::ForgetInstance(); // as after a restart of the app
    Start();
    EXPECT_TRUE(engine::SoundGroupSystem::Get().IsMuted());
    auto* menu = static_cast<bottle_flip::MainMenuUI*>(Ui().Created(Screen::MainMenuScreen));
    EXPECT_EQ(menu->soundIcon->sprite(), menu->soundOffSprite);
}

TEST_F(MenuAndHudTest, ALinkLabelOpensTheAddressItShowsAndRefusesOtherSchemes) {
    Start();
    engine::GameObject* canvas = engine::GameObject::Find("BottleCanvas");
    for (const char* address : {"https://example.org/bottle", "file:///etc/passwd"}) {
        engine::GameObject* link = engine::GameObject::CreateWith<engine::RectTransform>("Link", canvas->transform());
        auto* rt = static_cast<engine::RectTransform*>(link->transform());
        // The link needs an area of its own, since Tap presses the centre of its rectangle.
        rt->SetSizeDelta(engine::Vector2(300, 60));
        link->AddComponent<engine::Text>()->SetText(address);
        link->AddComponent<bottle_flip::TextUrl>();
        Frame();
        Tap("Link");
        // Both links carry the same name. The first is destroyed and a frame stepped before the
        // next is made, so Find cannot return the old one.
        engine::Destroy(link);
        Frame();
    }
    const auto& opened = engine.Journals().Entries("urls");
    // Two taps leave a single entry in the journal, so the file address was refused before it
    // reached the system.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], "https://example.org/bottle");
}

TEST_F(MenuAndHudTest, TheSceneBindingsOfTheEndOfGameScreen) {
    Start();
    Play();
    Win();
    // Gives the end screen time to appear before its button is tapped.
    Wait(0.6f);
    bottle_flip::GameOverUI* screen = bottle_flip::GameOverUI::Instance().get();
    ASSERT_NE(screen, nullptr);
    Tap("RewardButton"); // does nothing: the screen stays
    EXPECT_TRUE(Shown(Screen::GameOverScreen));
    // These methods are called directly, in the way a scene binding would. No frame is stepped
    // before the checks, so the button and the screen must be gone as soon as each call returns.
    screen->HideRewardButton();
    EXPECT_FALSE(Active("RewardButton"));
    screen->CloseAndProceedToMainMenu();
    EXPECT_FALSE(Shown(Screen::GameOverScreen));
}

} // namespace
