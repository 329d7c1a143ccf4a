// The built scene "Game" at each portrait shape the hub is laid out for
// (9:16 to 9:21 and 3:4): in every state of a run, each shown control and
// text lies inside the window, clear of the banner, of the shown promotion
// tiles and of each other, and each text keeps a contrast of 4.5:1 against
// what lies under it. Presses held at the window's centre reach the control
// the state needs.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/lib/RichText.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "games/taxi/TaxiScene.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/shell/GameCanvasControl.h"
#include "games/taxi/shell/GameOverPanelControl.h"
#include "games/taxi/shell/GarageControl.h"
#include "games/taxi/shell/SettingsPanelControl.h"
#include "hub/HubRoot.h"
#include "hub/MyAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace taxi::test {
namespace {

using engine::GameObject;
using engine::Rect;

// One window shape in pixels. The name ends up in the generated test name, so it must be unique
// and hold letters, digits and underscores only; hence "9x19_5" with no point.
struct Size {
    int width, height;
    const char* name;
};

// Each TEST_P runs once per entry. At 540 wide, one unit of the ratio is 60 pixels: 60 * 19.5 =
// 1170 gives 9:19.5, while 720 x 960 is 3:4.
const Size SIZES[] = {
    {540, 960, "9x16"}, {540, 1080, "9x18"}, {540, 1170, "9x19_5"}, {540, 1260, "9x21"}, {720, 960, "3x4"},
};

// What the check looks at: a shown control or text of the taxi's own canvases.
struct Element {
    // Not owned, and valid only while its scene stays loaded, so CheckLayout collects a new list
    // for each state.
    GameObject* object;
    Rect rect;
    bool control;
    std::string name;
};

// Turns one sRGB channel (0 to 1) into linear light: a straight line near black, a power curve
// above it. For example 0.5 becomes about 0.214. The weights in Luminance hold for linear values
// only.
float Channel(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
// The weights add up to 1, so black gives 0 and white gives 1. Alpha is ignored: a see-through
// colour has to be blended with Over first.
float Luminance(const engine::Color& c) {
    return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}
// The ratio is the same whichever colour comes first. It runs from 1 for equal colours to 1.05 /
// 0.05 = 21 for black against white; the added 0.05 also keeps the divisor above zero.
float Contrast(const engine::Color& a, const engine::Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// Blends `top` onto an opaque colour and returns an opaque one, so calls can be chained from the
// bottom layer up. Black at alpha 0.6 over white gives 0.4 in each channel.
engine::Color Over(const engine::Color& top, float alpha, const engine::Color& under) {
    return engine::Color(top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
                         top.b * alpha + under.b * (1 - alpha), 1.0f);
}

// Goes by the name of the topmost parent, which keeps the hub's own objects out of the check. A
// canvas added to the taxi under another root name is not checked until its name is listed here.
bool IsOurs(GameObject* object) {
    const std::string& root = object->transform()->root()->gameObject()->name;
    return root == "TaxiHudCanvas" || root == "HomeCanvas" || root == "GarageCanvas";
}

// The open garage covers the window: only its own parts show.
bool HiddenByGarage(GameObject* object) {
    // No object found counts as a closed garage.
    GameObject* garage = GameObject::Find("Garage");
    return garage && garage->activeInHierarchy() && object->transform()->root()->gameObject()->name != "GarageCanvas";
}

// Parts of a masked strip that lie outside its mask do not show.
bool MaskedOut(GameObject* object, const Rect& rect) {
    // Starts at the parent, so a mask on the object itself does not count. The nearest masked
    // ancestor that has a screen rect decides alone; masks further up are not asked.
    for (engine::Transform* t = object->transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::RectMask2D>())
            if (auto mask = engine::CanvasSystem::ScreenRectOf(*t->gameObject())) {
                // The overlap is the smaller far edge minus the larger near edge, and is negative
                // when the two are apart. A part spanning 500 to 600 in a mask ending at 500.5
                // keeps half a pixel and counts as hidden. With a pixel or more left both ways it
                // counts as shown, and its whole rect goes into the checks.
                const float w = std::min(rect.xMax(), mask->xMax()) - std::max(rect.xMin(), mask->xMin());
                const float h = std::min(rect.yMax(), mask->yMax()) - std::max(rect.yMin(), mask->yMin());
                return w < 1.0f || h < 1.0f;
            }
    return false;
}

// Controls meant to fill the window. CheckLayout demands that they span it and spares them the
// banner, contrast and overlap checks, which they could not pass by their nature.
bool Covers(GameObject* object) {
    return object->name == "TouchArea" || object->name == "LevelCompleteButton";
}

// An object is not its own ancestor, and a null ancestor matches nothing, so the result of a
// failed Find may be passed in.
bool IsAncestor(GameObject* ancestor, GameObject* object) {
    for (engine::Transform* t = object->transform()->parent(); t; t = t->parent())
        if (t->gameObject() == ancestor)
            return true;
    return false;
}

// Gives the object's enabled, non-empty text, plain before rich, or null if it has none. Returning
// the shared base type lets callers read the colour without caring which kind it is.
const engine::Graphic* TextGraphic(GameObject* object) {
    if (auto* text = object->GetComponent<engine::Text>(); text && text->enabled() && !text->text().empty())
        return text;
    if (auto* rich = object->GetComponent<engine::RichText>(); rich && rich->enabled() && !rich->text.empty())
        return rich;
    return nullptr;
}

// Every test follows the same path: store any preferences, Load() the scene, drive it into a
// state, step frames until that state has settled, then call CheckLayout with names it must show.
struct LayoutTest : ::testing::TestWithParam<Size> {
    engine::Engine engine;
    // Has to stay below `engine`: members are initialised in the order they are declared, and
    // Attach needs the finished engine.
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);

    // Only registers scenes and loads none, so a test can still write preferences that must be
    // there when the scene starts. The in-memory store and the fixed seed keep runs independent
    // and repeatable.
    LayoutTest() {
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        engine::Random::InitState(3);
        input.SetScreenSize(GetParam().width, GetParam().height);
        engine.RegisterScene("HubRootOnly", [] { hub::BuildHubRoot(); });
        TaxiScene::Register();
    }

    void Load() {
        // The lines below use MyAds::instance, so the hub has to exist before the game scene is
        // set up; one that is already there is not built again.
        if (!hub::MyAds::instance) {
            engine.LoadSceneNow("HubRootOnly");
            engine.StepFrames(1);
        }
        engine.LoadSceneNow(TaxiScene::NAME);
        engine.StepSeconds(1.5f);
        // The hub launches this game with every tile hidden; the banner may show.
        for (int slot = 0; slot < hub::MyAds::_SHOW_Banner; ++slot)
            hub::MyAds::instance->_WERE_APP_APPEAR[slot]->SetActive(false);
        // _SHOW_Banner is both the end of the loop above and the banner's own index, so the
        // banner's slot must directly follow the tiles. It is switched on here because CheckLayout
        // fails when nothing blocks the window.
        hub::MyAds::instance->_WERE_APP_APPEAR[hub::MyAds::_SHOW_Banner]->SetActive(true);
        // Parked, so traffic and the road play no part in the layout.
        car()->m_running = false;
        engine.StepFrames(2);
    }
    // Looked up on every call, since a restart reloads the scene and a kept reference would then
    // point at the old object.
    GameCanvasControl& hud() { return *GameCanvasControl::Instance; }
    TargetWalker* car() { return hud().Car.get(); }
    GameOverPanelControl& panel() { return *hud().GOPC; }
    // Casts before halving, so an odd size keeps its half pixel; 540 x 960 gives (270, 480).
    engine::Vector2 Centre() const {
        return {static_cast<float>(GetParam().width) / 2, static_cast<float>(GetParam().height) / 2};
    }
    // Press and release each get a frame of their own; without the step between them both would
    // fall into the same frame.
    void TapAt(engine::Vector2 pixel) {
        input.MouseDown(pixel);
        engine.StepFrames(1);
        input.MouseUp(pixel);
        engine.StepFrames(1);
    }

    // Collects what a player can see or press, with rects measured at this moment. An object
    // passes only if it is active, belongs to the taxi, is not behind the garage, has a real size
    // and is not masked out.
    std::vector<Element> Shown() {
        const float height = static_cast<float>(GetParam().height);
        std::vector<Element> shown;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
            GameObject* object = t->gameObject();
            if (!object->activeInHierarchy() || !IsOurs(object) || HiddenByGarage(object))
                continue;
            // A control is listed even when it carries no text; its label is usually a child and
            // is then listed as an element of its own.
            const bool control = object->GetComponent<engine::Button>() || object->GetComponent<engine::EventTrigger>();
            const engine::Graphic* text = TextGraphic(object);
            // Text that has faded to an alpha of 0.05 or less counts as not shown, so a test must
            // wait for a fade-in before it expects a label.
            if (!control && !(text && text->color().a > 0.05f))
                continue;
            std::optional<Rect> rect = engine::CanvasSystem::ScreenRectOf(*object);
            if (!rect || rect->width < 1.0f || rect->height < 1.0f || MaskedOut(object, *rect))
                continue;
            // The progress panel waits above the window until the run starts.
            if (rect->yMin() >= height && IsAncestor(GameObject::Find("ProgressPanel"), object))
                continue;
            shown.push_back({object, *rect, control, object->name});
        }
        return shown;
    }

    // Banner and tiles as they are on screen now.
    std::vector<std::pair<std::string, Rect>> Blockers() {
        // Gathers the hub's active slots first, then any active object named "AdBanner". The name
        // is kept only for the failure message. The rects are copies, so they have to be taken
        // again after each change of state.
        std::vector<std::pair<std::string, Rect>> blockers;
        for (const auto& slot : hub::MyAds::instance->_WERE_APP_APPEAR)
            if (slot && slot->activeInHierarchy())
                if (auto rect = engine::CanvasSystem::ScreenRectOf(*slot))
                    blockers.push_back({slot->name, *rect});
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
            if (t->gameObject()->name == "AdBanner" && t->gameObject()->activeInHierarchy())
                if (auto rect = engine::CanvasSystem::ScreenRectOf(*t->gameObject()))
                    blockers.push_back({"AdBanner", *rect});
        return blockers;
    }

    // The colour under a text's centre: every image drawn before it, over
    // the world (taken as black and as white, whichever is worse).
    float WorstContrast(const Element& text) {
        // Canvases are drawn in rising sortingOrder. The stable sort keeps those with equal order
        // as they were found, so the result does not vary between calls.
        std::vector<engine::Canvas*> canvases = engine::FindObjectsOfType<engine::Canvas>();
        std::stable_sort(canvases.begin(), canvases.end(),
                         [](engine::Canvas* a, engine::Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
        std::vector<const engine::Image*> under;
        bool reached = false;
        // Visits a parent before its children and siblings by index, which is the order they are
        // drawn in. The list therefore runs from the bottom layer to the top.
        std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
            if (reached || !t->gameObject()->activeInHierarchy())
                return;
            // The flag is shared by the walks of all canvases: once the text is met, nothing drawn
            // later, on this canvas or a higher one, is counted as lying under it.
            if (t->gameObject() == text.object) {
                reached = true;
                return;
            }
            // Filled images are left out, as they may draw only part of their rect. For the others
            // just the image's colour counts, not the pixels of its sprite.
            if (auto* image = t->gameObject()->GetComponent<engine::Image>();
                image && image->enabled() && image->type() != engine::Image::Type::Filled && image->color().a > 0.0f)
                if (auto rect = engine::CanvasSystem::ScreenRectOf(*t->gameObject());
                    rect && rect->Contains(text.rect.center()))
                    under.push_back(image);
            for (int i = 0; i < t->childCount(); ++i)
                walk(t->GetChild(i));
        };
        for (engine::Canvas* canvas : canvases)
            walk(canvas->transform());
        const engine::Graphic* graphic = TextGraphic(text.object);
        // Above the highest possible ratio of 21, so the first result replaces it.
        float worst = 100.0f;
        // White text on a black plate of alpha 0.6 gives 21 over a black world. Over a white one
        // the plate shows as 0.4 grey and the ratio drops to about 5.7, which is the value
        // returned.
        for (const engine::Color& world : {engine::Color::black(), engine::Color::white()}) {
            engine::Color colour = world;
            for (const engine::Image* image : under)
                colour = Over(image->color(), image->color().a, colour);
            // The text is blended too, since half-faded letters take on the colour beneath them
            // and lose contrast.
            const engine::Color ink = Over(graphic->color(), graphic->color().a, colour);
            worst = std::min(worst, Contrast(ink, colour));
        }
        return worst;
    }

    // `expected`: some of what the state must show, so the check sees it.
    void CheckLayout(const std::string& state, const std::vector<std::string>& expected) {
        // Adds the state's name to every failure reported until this method returns.
        SCOPED_TRACE(state);
        const float width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
        std::vector<Element> shown = Shown();
        for (const std::string& name : expected)
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const Element& e) { return e.name == name; }))
                << name << " is not shown";
        const auto blockers = Blockers();
        // With no blockers the overlap checks further down would pass without having compared
        // anything.
        EXPECT_FALSE(blockers.empty()) << "the banner is shown";
        for (const Element& e : shown) {
            // Half a pixel of slack on each side absorbs rounding in the layout; a right edge at
            // 540.5 still passes in a window 540 wide.
            EXPECT_GE(e.rect.xMin(), -0.5f) << e.name;
            EXPECT_GE(e.rect.yMin(), -0.5f) << e.name;
            EXPECT_LE(e.rect.xMax(), width + 0.5f) << e.name;
            EXPECT_LE(e.rect.yMax(), height + 0.5f) << e.name;
            if (Covers(e.object)) {
                EXPECT_NEAR(e.rect.width, width, 1.0f) << e.name << " covers the window";
                EXPECT_NEAR(e.rect.height, height, 1.0f) << e.name << " covers the window";
                continue;
            }
            for (const auto& [blocker, rect] : blockers)
                EXPECT_FALSE(e.rect.Overlaps(rect)) << e.name << " lies under " << blocker;
            // Asked again because the list also holds controls without text, for which
            // WorstContrast would have no graphic to read.
            if (TextGraphic(e.object)) {
                EXPECT_GE(WorstContrast(e), 4.5f) << e.name;
            }
        }
        // Takes each pair once. A control and the label inside it overlap on purpose, so ancestor
        // pairs are skipped, while siblings under one parent are compared.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Element &a = shown[i], &b = shown[j];
                if (Covers(a.object) || Covers(b.object) || IsAncestor(a.object, b.object) ||
                    IsAncestor(b.object, a.object))
                    continue;
                EXPECT_FALSE(a.rect.Overlaps(b.rect)) << a.name << " and " << b.name;
            }
    }
};

TEST_P(LayoutTest, IntroSettingsAndRun) {
    Load();
    CheckLayout("intro", {"TouchArea", "Back", "CityNameText", "CurrentLevelText", "CompletionText", "TapTextLabel",
                          "SettingsButton", "CashSideText", "CashAmountText", "CityNameTextUI"});

    // The wait matters for the second call as well: the gear ignores presses while the panel is
    // still opening, so an early one would leave it open for the rest of the test.
    hud().SPC->OnSettingsButtonPressed();
    engine.StepSeconds(0.8f);
    CheckLayout("settings open", {"AudioButton", "VibrationButton", "GDPRButton", "AudioButtonLabel"});
    hud().SPC->OnSettingsButtonPressed();
    engine.StepSeconds(0.8f);

    // The first press starts the run.
    input.MouseDown(Centre());
    engine.StepFrames(1);
    // Checked while the press is still held, before the release below.
    EXPECT_TRUE(car()->TouchDetected) << "a press at the centre reaches the touch area in the intro";
    input.MouseUp(Centre());
    engine.StepFrames(1);
    hud().HideCityPanel();
    engine.StepSeconds(1.0f);
    // A passenger's call, with the longest call text.
    std::string longest;
    // The strict comparison keeps the first of several equally long calls.
    for (const std::string& call : hud().pickUpStrings)
        if (call.size() > longest.size())
            longest = call;
    // The taxi is parked and meets no passenger, so the test fills the call panel by hand. Text of
    // 18 characters gets size 70, and from 19 on it gets 60.
    hud().PickUpPanel->SetActive(true);
    hud().PickUpPanel->transform()->SetLocalScale(engine::Vector3(0.9f, 0.9f, 0.9f));
    hud().PickUpText->SetText(longest);
    hud().PickUpText->SetFontSize(longest.size() < 19 ? 70 : 60);
    engine.StepFrames(1);
    CheckLayout("run", {"TouchArea", "Back", "PickUpText", "CurrentLevelNumber", "NextLevelNumber"});
    input.MouseDown(Centre());
    engine.StepFrames(1);
    EXPECT_TRUE(car()->TouchDetected) << "a press at the centre reaches the touch area in the run";
    input.MouseUp(Centre());
    engine.StepFrames(1);
}

TEST_P(LayoutTest, OfferAndRestart) {
    Load();
    hud().HideCityPanel();
    engine.StepSeconds(1.0f);
    // A parked taxi cannot end a run, so its outcome is written directly, before the call that
    // brings up the panel.
    car()->MenDropped = 1;
    hud().updateCashAmount(132);
    car()->GameOver = true;
    hud().CarDieOrFinishActivity();
    engine.StepSeconds(1.25f + 0.5f + 4.0f); // the decline label has faded in
    // The offer must still be running here, or the check after the tap would prove nothing about
    // the tap.
    ASSERT_TRUE(panel().activateTimer);
    CheckLayout("offer", {"SecondChanceButton", "SecondChanceLabel", "NoThanksButton", "NoThanksLabel",
                          "RestartCollectedText", "RestratEarnedText"});
    TapAt(Centre());
    EXPECT_FALSE(panel().activateTimer) << "a press at the centre reaches the second-chance control";

    // Declines through the handler, which leads on to the restart state.
    panel().OnNoThanksButtonPressed();
    engine.StepSeconds(1.0f);
    ASSERT_TRUE(panel().LevelCompleteButton->activeInHierarchy());
    CheckLayout("restart", {"LevelCompleteButton", "LevelCompleteLabel", "RestartCollectedText", "Back"});
    TapAt(Centre());
    engine.StepFrames(1);
    // Reads Instance afresh, because the reload has replaced the old interface; in the new scene
    // the game-over panel is inactive.
    EXPECT_FALSE(GameCanvasControl::Instance->GOPC->gameObject()->activeSelf()) << "the press reloaded the scene";
}

TEST_P(LayoutTest, Finish) {
    // Stored before Load so that the scene starts on this level; the test itself raises it below,
    // as finishing a run would.
    engine::PlayerPrefs::SetInt("CurrentLevel", 59);
    Load();
    hud().HideCityPanel();
    engine.StepSeconds(1.0f);
    car()->MenDropped = 5;
    hud().updateCashAmount(9999);
    car()->LevelComplete = true;
    engine::PlayerPrefs::SetInt("CurrentLevel", 60);
    hud().CarDieOrFinishActivity();
    engine.StepSeconds(4.0f);
    ASSERT_TRUE(panel().LevelCompleteButton->activeInHierarchy());
    CheckLayout("finish", {"LevelCompleteButton", "LevelCompleteLabel", "CompleteLevelText", "CashEarnedText",
                           "DoubleEarningButton", "DoubleEarningLabel"});
}

TEST_P(LayoutTest, Garage) {
    engine::PlayerPrefs::SetInt("Cash", 1000);
    Load();
    // A real press at the control's place on screen, not a call to its handler, so it also proves
    // that nothing covers the control.
    TapAt(engine::CanvasSystem::ScreenRectOf(*GameObject::Find("GarageButton"))->center());
    engine.StepSeconds(1.0f);
    ASSERT_TRUE(GameObject::Find("Garage")) << "a press on the garage control opens the garage";
    CheckLayout("garage normal",
                {"GarageBack", "GarageBackLabel", "GarageTitleText", "UnlockTypeText", "NormalCar0", "NormalCar8",
                 "RandomUnLockButton", "RandomUnLockButtonLabel", "CashRewardedButton", "CashRewardedButtonLabel"});
    for (int panel : {3, 4}) {
        GarageControl::Instance->GotoDirectCurrentSeletedPanel(panel);
        engine.StepSeconds(1.0f);
        CheckLayout("garage panel " + std::to_string(panel),
                    panel == 3 ? std::vector<std::string>{"GarageBack", "VideoCar5", "VideoCount"}
                               : std::vector<std::string>{"GarageBack", "LegendaryCar3"});
    }
    TapAt(engine::CanvasSystem::ScreenRectOf(*GameObject::Find("GarageBack"))->center());
    EXPECT_FALSE(GameObject::Find("Garage")) << "the back control closes the garage";
}

// Appends the shape to each test's name, as in PortraitShapes/LayoutTest.Finish/9x16.
INSTANTIATE_TEST_SUITE_P(PortraitShapes, LayoutTest, ::testing::ValuesIn(SIZES),
                         [](const ::testing::TestParamInfo<Size>& info) { return info.param.name; });

} // namespace
} // namespace taxi::test

namespace taxi::test {
namespace {

// The intro shows one city at a time: every city's name must read on the
// card and on the banner.
TEST(CityColoursTest, EveryCityReadsOnTheCardAndTheBanner) {
    // Only colours are compared here, no positions, so a single window size is enough.
    engine::Engine engine;
    engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    engine::ScriptedInput::Attach(engine).SetScreenSize(540, 960);
    TaxiScene::Register();
    engine.LoadSceneNow(TaxiScene::NAME);
    engine.StepFrames(2);
    GameCanvasControl& hud = *GameCanvasControl::Instance;
    // These stop the test before the loop can index past the end; it reads entries 0 to 12.
    ASSERT_GE(hud.cityName.size(), 13u);
    ASSERT_GE(hud.cityNameColor.size(), 13u);
    ASSERT_GE(hud.cityNameBGColor.size(), 13u);
    ASSERT_GE(hud.lastLocation.size(), 14u);
    const engine::Color card = hud.CityNameImage->color();
    for (int c = 0; c < 13; ++c) {
        for (const engine::Color& world : {engine::Color::black(), engine::Color::white()}) {
            // The card is see-through to some degree, so it is judged over both extremes of the
            // world, as in WorstContrast.
            const engine::Color under = Over(card, card.a, world);
            EXPECT_GE(Contrast(hud.cityNameColor[static_cast<std::size_t>(c)], under), 4.5f) << hud.cityName[c];
            // The banner's name stands on its plate, whatever the city's colour.
            const engine::Color plate =
                hud.CityNameTextUI->transform()->parent()->gameObject()->GetComponent<engine::Image>()->color();
            EXPECT_GE(Contrast(hud.CityNameTextUI->color(), Over(plate, plate.a, world)), 4.5f) << hud.cityName[c];
        }
    }
}

} // namespace
} // namespace taxi::test
