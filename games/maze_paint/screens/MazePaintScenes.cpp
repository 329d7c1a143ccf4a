/*
 * Builds the game scene in code: managers, field, camera, then interface, with objects joined by
 * assigning their public fields. Settings are checked after the managers and field exist and
 * before the screens read the theme list. The managers may outlive a scene load, so the build
 * works with the kept ones where they exist. The interface is laid out on a 540 by 960 canvas,
 * where siblings made later lie above earlier ones, so the order of creation matters.
 */
#include "games/maze_paint/screens/MazePaintScenes.h"

#include "games/maze_paint/extras/MazeTestScenes.h"
#include "games/maze_paint/field/GridBuilder.h"
#include "games/maze_paint/field/GridHelper.h"
#include "games/maze_paint/field/GridManager.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/levels/WorldManager.h"
#include "games/maze_paint/screens/GameSceneExtras.h"
#include "games/maze_paint/screens/UAnimatedPopup.h"
#include "games/maze_paint/screens/UBackButtonHandler.h"
#include "games/maze_paint/screens/UColorizer.h"
#include "games/maze_paint/screens/UCurrentLevel.h"
#include "games/maze_paint/screens/UGameScreen.h"
#include "games/maze_paint/screens/UHapticOnClick.h"
#include "games/maze_paint/screens/URate.h"
#include "games/maze_paint/screens/UScore.h"
#include "games/maze_paint/screens/USelectThemeButton.h"
#include "games/maze_paint/screens/USettings.h"
#include "games/maze_paint/screens/UStartupScreen.h"
#include "games/maze_paint/screens/UThemesScreen.h"
#include "games/maze_paint/screens/UTutorial.h"
#include "games/maze_paint/screens/UVictory.h"
#include "games/maze_paint/screens/VignetteCanvas.h"
#include "games/maze_paint/themes/MazeThemes.h"
#include "games/maze_paint/views/FramingCameraController.h"
#include "games/maze_paint/views/SouthBorder.h"
#include "games/maze_paint/views/VictoryParticles.h"
#include "games/maze_paint/views/WallBatchView.h"

#include "helpers/UToggleButton.h"

#include "hub/HubUi.h"
#include "hub/MainAll.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace maze_paint {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
namespace ui = hub::ui;

Color Panel() {
    return Color(0.12f, 0.13f, 0.2f, 0.96f);
}

// The handler is optional: buttons such as Skip are made without one and handed to the component
// that uses them.
engine::Button* Button(engine::Transform* parent, const std::string& name, const Rect& rect, const std::string& label,
                       const Color& color, std::function<void()> onClick = nullptr) {
    engine::Button* button = ui::MakeButton(parent, name, rect, label, color, std::move(onClick));
    button->gameObject()->AddComponent<UHapticOnClick>();
    // A dark label on a light button (the accent), so it stays readable.
    if (color.grayscale() > 0.5f)
        if (auto* text = button->GetComponentInChildren<engine::Text>())
            text->SetColor(ui::Dark());
    return button;
}

// A switch: the helper toggle button over a dark slot, its knob lit while on.
helpers::UToggleButton* Switch(engine::Transform* parent, const std::string& name, float y, const std::string& label) {
    // One opaque and one fully transparent white pixel. Swapping them on the knob makes it appear
    // and vanish without switching its object off. Being static, the pair is shared by the
    // switches of this scene and of later loads.
    static const auto on = engine::Sprite::Create(engine::Texture2D::Create(1, 1, {255, 255, 255, 255}), 1.0f);
    static const auto off = engine::Sprite::Create(engine::Texture2D::Create(1, 1, {255, 255, 255, 0}), 1.0f);
    ui::MakeLabel(parent, name + "Label", Rect(30, y, 250, 56), label, 24, ui::Light(), false);
    GameObject* object = ui::MakePanel(parent, name, Rect(300, y, 110, 56), ui::Dark());
    auto* toggle = object->AddComponent<helpers::UToggleButton>();
    toggle->button = object->AddComponent<engine::Button>();
    // The knob spans 58 to 104 in a slot 110 wide, leaving a margin of 6 on the right as well as
    // above and below.
    engine::Image* knob = ui::MakeImage(object->transform(), name + "On", Rect(58, 6, 46, 44), ui::Accent());
    // The button sits on the slot, so the knob must let presses through to it.
    knob->SetRaycastTarget(false);
    toggle->targetImage = knob;
    toggle->onSprite = on;
    toggle->offSprite = off;
    object->AddComponent<UHapticOnClick>();
    return toggle;
}

// File numbers start at 1 and list positions at 0, so file 7 lands at index 6. An entry is pushed
// even when the load gives nothing; skipping it would shift the levels after it.
std::vector<std::shared_ptr<engine::TextAsset>> Levels(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<engine::TextAsset>> levels;
    for (int n = 1; n <= count; ++n) {
        // Pads the number to three digits: with the prefix "first-", 7 gives "first-007", 12 gives
        // "first-012", and 100 would stay "100".
        std::string stem = engine::Str(prefix, n < 10 ? "00" : n < 100 ? "0" : "", n);
        // A "generated" marker (or a missing file) leaves the entry empty.
        levels.push_back(engine::Resources::Load("maze_paint/levels/" + stem + ".tmx"));
    }
    return levels;
}

struct Managers {
    GameConfig* config;
    DataManager* catalogue;
};

// The kept managers of an earlier load stay; the copies made here remove themselves.
Managers BuildManagers() {
    auto* config = GameObject::Create("_GameConfig")->AddComponent<GameConfig>();
    config->GemEnabled = true;
    auto* catalogue = GameObject::Create("_DataManager")->AddComponent<DataManager>();
    // A catalogue already in place is used with the content it has; the level files and themes are
    // loaded just for a new one.
    if (DataManager::HasInstance())
        catalogue = DataManager::GetInstance();
    else
        MazePaintScenes::FillCatalogue(*catalogue);
    // Later corrections must reach the kept configuration. Made on a copy that removes itself,
    // they would be lost. The gem switch set above likewise stays with the object it was set on.
    if (GameConfig::HasInstance())
        config = GameConfig::GetInstance();
    // Has to exist before the points manager is created, because that one asks for the world
    // manager once, in OnCreated, to hear of lost levels.
    GameObject::Create("WorldManager")->AddComponent<WorldManager>();
    return {config, catalogue};
}

// The field's components share the "Grid" object, while the tiles' root is a child of it. The
// builder is returned so that its corridor lengths can be checked before play.
GridBuilder* BuildField() {
    GameObject* object = GameObject::Create("Grid");
    auto* grid = object->AddComponent<ObrintGrid>();
    auto* helper = object->AddComponent<GridHelper>();
    helper->grid = grid;
    grid->root = GameObject::Create("Root", object->transform())->transform();
    // The south border under the field's first row, shown with block tiles.
    grid->southBorderTemplateLight = [] {
        // Runs when the field asks for a border, not during the scene build, and makes a fresh
        // object on each call.
        GameObject* border = GameObject::Create("SouthBorder");
        GameObject* slab =
            engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Cube, "Slab", border->transform());
        slab->transform()->SetLocalScale({60.0f, 0.4f, 0.4f});
        // The mesh sits on the child slab, so its renderer is handed to the border component on
        // the parent.
        border->AddComponent<SouthBorder>()->renderers.push_back(slab->GetComponent<engine::MeshRenderer>());
        return border;
    };
    auto* builder = object->AddComponent<GridBuilder>();
    builder->grid = grid;
    auto* manager = object->AddComponent<GridManager>();
    manager->gridBuilder = builder;
    object->AddComponent<WallBatchView>()->grid = grid;
    return builder;
}

// Sets up the view as a whole: camera, framing controller, sunlight and the confetti kept ready
// for a win.
void BuildCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.13f, 0.16f, 0.25f, 1.0f);
    camera->farClipPlane = 500.0f;
    // The controller lives on an object of its own and reaches the camera through cameraTarget.
    auto* framing = GameObject::Create("FramingCamera")->AddComponent<FramingCameraController>();
    framing->cameraTarget = camera;
    GameObject* light = GameObject::Create("Sun");
    light->transform()->SetRotation(engine::Quaternion::Euler(60.0f, -30.0f, 0.0f));
    light->AddComponent<engine::Light>();
    auto* victory = GameObject::Create("VictoryParticles")->AddComponent<VictoryParticles>();
    // The default confetti: two bursts over the field, shown when a level is won.
    const Color colours[][2] = {{Color(1.0f, 0.35f, 0.5f, 1.0f), Color(1.0f, 0.85f, 0.3f, 1.0f)},
                                {Color(0.3f, 0.8f, 1.0f, 1.0f), Color(0.6f, 1.0f, 0.5f, 1.0f)}};
    for (int i = 0; i < 2; ++i) {
        GameObject* confetti = GameObject::Create(engine::Str("Confetti ", i + 1), victory->transform());
        // The first system stands at x -3 and the second at x 3, both 4 units up, so the bursts
        // flank the middle of the field.
        confetti->transform()->SetPosition({i == 0 ? -3.0f : 3.0f, 4.0f, 0.0f});
        confetti->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        auto* particles = confetti->AddComponent<engine::ParticleSystem>();
        // Without this the burst at time 0 would come again with each 0.5 second cycle.
        particles->main.loop = false;
        particles->main.duration = 0.5f;
        particles->main.startLifetime = engine::MinMaxCurve(1.2f, 2.0f);
        particles->main.startSpeed = engine::MinMaxCurve(4.0f, 10.0f);
        particles->main.startSize = engine::MinMaxCurve(0.2f, 0.4f);
        particles->main.startColor = engine::MinMaxGradient(colours[i][0], colours[i][1]);
        particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        // No steady stream: the particles come from the burst alone, 60 per system and 120 for the
        // pair.
        particles->emission.rateOverTime = 0.0f;
        particles->emission.bursts = {{0.0f, 60}};
        particles->shape.shapeType = engine::ParticleSystemShapeType::Circle;
        particles->shape.radius = 0.5f;
        // Left active, the confetti would go off as soon as the scene starts.
        confetti->SetActive(false);
        victory->defaultVictoryParticles.push_back(confetti);
    }
}

// Expects a catalogue that has passed CheckSettings, as theme entries are used without a null
// test. Logic components mostly sit on objects apart from the panels they control, so hiding a
// panel does not switch off the code that has to show it again.
void BuildScreens(const DataManager& catalogue) {
    engine::Ref<hub::MainAll> menu = GameObject::Create("MainAll")->AddComponent<hub::MainAll>();
    GameObject* canvas = ui::MakeCanvas("GameCanvas", 0);
    engine::Transform* root = canvas->transform();

    // The vignette: clear in play, half dark over a won level of a theme with the victory colour animation.
    GameObject* vignette = ui::MakeFullPanel(root, "Vignette", Color(0.0f, 0.0f, 0.0f, 1.0f));
    // The panel covers the whole canvas, so neither its image nor its group may take touches, even
    // while it is fully clear.
    vignette->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* group = vignette->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    vignette->AddComponent<VignetteCanvas>()->alpha = group;

    // The victory press area lies under the controls; it shows only once the level is won.
    auto* victory = GameObject::Create("VictoryScreen", root)->AddComponent<UVictory>();
    GameObject* press = ui::MakePanel(root, "Victory", Rect(0, 0, 540, 960), Color(0, 0, 0, 0.2f));
    // The handler holds a Ref and tests it at the press, since the button and the victory
    // component are separate objects.
    press->AddComponent<engine::Button>()->onClick.AddPersistentListener([v = engine::Ref<UVictory>(victory)] {
        if (v)
            v->OnPointerPress();
    });
    // A dark band under the texts: the won field under them may be any of the theme's colours.
    GameObject* band = ui::MakePanel(press->transform(), "VictoryBand", Rect(0, 140, 540, 170), Color(0, 0, 0, 0.7f));
    // A press on the band has to fall through to the full-screen button behind it.
    band->GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::Text* text = ui::MakeLabel(band->transform(), "VictoryText", Rect(20, 20, 500, 80), "", 40, ui::Light());
    ui::MakeLabel(band->transform(), "VictoryHint", Rect(20, 110, 500, 40), "Tap to continue", 24, ui::Light());
    // Hides the band and both texts too, as they are its children. UVictory is on its own object
    // and stays active, able to bring the area back.
    press->SetActive(false);
    victory->text = text;
    // There is no separate restart button: this field gets the text's object, and the press area
    // takes the tap.
    victory->restartButtonRoot = text->gameObject();
    victory->pressArea = press;

    engine::Text* level = ui::MakeLabel(root, "LevelLabel", Rect(140, 24, 260, 56), "", 34, ui::Light());
    level->gameObject()->AddComponent<UColorizer>();
    GameObject::Create("CurrentLevel", root)->AddComponent<UCurrentLevel>()->scoreText = level;

    // The menu object is separate from the canvas, so the handler checks its Ref before calling
    // it.
    Button(root, "Back", Rect(16, 24, 110, 56), "Back", ui::Dark(), [menu] {
        if (menu)
            menu->BackMM();
    });
    engine::Button* skip = Button(root, "Skip", Rect(414, 24, 110, 56), "Skip", ui::Accent());
    GameObject::Create("GameScreen", root)->AddComponent<UGameScreen>()->skipButton = skip;
    engine::Button* settingsButton = Button(root, "Settings", Rect(414, 820, 110, 52), "Settings", ui::Dark());

    // Above the bottom row of controls (settings, the testers' buttons), so none of them lies under it.
    GameObject* hint = ui::MakePanel(root, "TutorialHint", Rect(70, 730, 400, 70), Color(0, 0, 0, 0.7f));
    // The hint asks for a swipe, so it must not catch the one that starts on top of it.
    hint->GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui::MakeLabel(hint->transform(), "TutorialText", Rect(0, 0, 400, 70), "Swipe to paint the maze", 26, ui::Light());
    GameObject::Create("Tutorial", root)->AddComponent<UTutorial>()->tutorialRoot = hint;
    // The game's own review popup; the hub's rate popup is the one a rate level shows.
    auto* rate = GameObject::Create("Rate", root)->AddComponent<URate>();
    GameObject* reviewObject = ui::MakePanel(root, "AndroidRatePopup", Rect(70, 320, 400, 260), Panel());
    auto* reviewPopup = reviewObject->AddComponent<UAnimatedPopup>();
    ui::MakeLabel(reviewObject->transform(), "AndroidRateTitle", Rect(0, 20, 400, 60), "Enjoying the game?", 28,
                  ui::Light());
    rate->androidReviewButton =
        Button(reviewObject->transform(), "AndroidReviewButton", Rect(50, 100, 300, 60), "Rate it", ui::Accent());
    // Close buttons form a list, so a popup can have more than one way out.
    reviewPopup->closePopupButton.push_back(
        Button(reviewObject->transform(), "AndroidRateClose", Rect(100, 180, 200, 56), "Later", ui::Dark()));
    // Hidden until asked for; URate is on another object and keeps its reference to the popup.
    reviewObject->SetActive(false);
    rate->androidRatePopup = reviewPopup;

    // The level and the next one, under the points.
    auto* progress = GameObject::Create("LevelProgress", root)->AddComponent<UScore>();
    // The two labels cover 190 to 250 and 290 to 350, evenly placed around 270, the middle of the
    // canvas.
    progress->levelCurrent = ui::MakeLabel(root, "LevelCurrent", Rect(190, 118, 60, 30), "", 20, ui::Light(), false);
    progress->levelNext = ui::MakeLabel(root, "LevelNext", Rect(290, 118, 60, 30), "", 20, ui::Light(), false);
    for (engine::Text* label : {progress->levelCurrent.get(), progress->levelNext.get()}) {
        label->SetRaycastTarget(false);
        label->gameObject()->AddComponent<UColorizer>();
    }
    GameObject::Create("StartupScreen", root)->AddComponent<UStartupScreen>();

    // Settings.
    GameObject* settingsObject = ui::MakePanel(root, "SettingsPopup", Rect(50, 230, 440, 470), Panel());
    auto* settingsPopup = settingsObject->AddComponent<UAnimatedPopup>();
    engine::Transform* s = settingsObject->transform();
    ui::MakeLabel(s, "SettingsTitle", Rect(0, 16, 440, 50), "Settings", 32, ui::Light());
    // Rows are 70 apart and 56 high, leaving 14 between switches; a further row would need the
    // buttons below moved down.
    auto* sfx = Switch(s, "SfxToggle", 90, "Sound");
    auto* vibro = Switch(s, "VibroToggle", 160, "Vibration");
    auto* dark = Switch(s, "DarkModeToggle", 230, "Dark mode");
    engine::Button* themesButton = Button(s, "ThemesButton", Rect(30, 310, 380, 60), "Themes", ui::Accent());
    // Placed at the button's right end and 8 units above its top edge, so it sticks out like a
    // badge. It takes no raycasts, or it would block that corner of the button.
    GameObject* marker = ui::MakePanel(themesButton->transform(), "ThemesAttentionMarker", Rect(352, -8, 24, 24),
                                       Color(1.0f, 0.3f, 0.3f, 1.0f));
    marker->GetComponent<engine::Image>()->SetRaycastTarget(false);
    settingsPopup->closePopupButton.push_back(Button(s, "SettingsClose", Rect(120, 390, 200, 56), "Close", ui::Dark()));

    // Themes.
    GameObject* themesObject = ui::MakePanel(root, "ThemesPopup", Rect(50, 200, 440, 520), Panel());
    auto* themesPopup = themesObject->AddComponent<UThemesScreen>();
    engine::Transform* t = themesObject->transform();
    ui::MakeLabel(t, "ThemesTitle", Rect(0, 16, 440, 50), "Themes", 32, ui::Light());
    const auto& themes = catalogue.themes;
    // One button per theme in the catalogue at this moment; a theme added to the list later gets
    // no button until the scene is built again.
    for (std::size_t i = 0; i < themes.size(); ++i) {
        // Rows start at 90, 190 and 290. A fourth would run from 390 to 470 and cover the Close
        // button at 420, so the panel must grow before the list does.
        float y = 90.0f + 100.0f * static_cast<float>(i);
        engine::Button* b = Button(t, "Theme " + themes[i]->id, Rect(40, y, 360, 80), themes[i]->id, ui::Dark());
        auto* select = b->gameObject()->AddComponent<USelectThemeButton>();
        select->targetTheme = themes[i];
        select->mainImage = b->GetComponent<engine::Image>();
        GameObject* mark = ui::MakePanel(b->transform(), "Selected", Rect(8, 8, 16, 64), ui::Accent());
        // The mark lies on the button, so it has to let presses through.
        mark->GetComponent<engine::Image>()->SetRaycastTarget(false);
        select->selectedImage = mark;
        themesPopup->selectThemeButtons.push_back(select);
    }
    themesPopup->closePopupButton.push_back(Button(t, "ThemesClose", Rect(120, 420, 200, 56), "Close", ui::Dark()));
    themesObject->SetActive(false);

    auto* settings = GameObject::Create("SettingsScreen", root)->AddComponent<USettings>();
    settings->settingsButton = settingsButton;
    settings->sfxButton = sfx;
    settings->vibroButton = vibro;
    settings->darkModeButton = dark;
    settings->themesButton = themesButton;
    settings->themesAttentionMarker = marker;
    settings->settingsPopup = settingsPopup;
    settings->themesPopup = themesPopup;

    // Back is left out on purpose of this list's effect: after a win the player can still leave,
    // while skipping, settings and the hint go away.
    victory->deactivateOnVictory = {skip->gameObject(), settingsButton->gameObject(), hint};
    // Takes the three popups built above; a new popup has to be added here for the back button
    // handler to know of it.
    GameObject::Create("BackButtonHandler", root)->AddComponent<UBackButtonHandler>()->animatedPopups = {
        settingsPopup, themesPopup, rate->androidRatePopup};
}

} // namespace

void MazePaintScenes::Register() {
    engine::Engine::Current().RegisterScene(WorldManager::GAME_SCENE, BuildGameScene);
    MazeTestScenes::Register();
}

// Fills an empty catalogue with the shipped content: 20 first levels, 30 loop levels, one level
// pinned under the key 25, and the themes.
void MazePaintScenes::FillCatalogue(DataManager& catalogue) {
    catalogue.firstLevels = Levels("first-", 20);
    catalogue.loopLevels = Levels("loop-", 30);
    catalogue.predefinedLevels = {{25, engine::Resources::Load("maze_paint/levels/pinned-025.tmx")}};
    catalogue.themes = MazeThemes::Create();
    // The defaults are picked by position, so MazeThemes::Create must give at least two themes,
    // and reordering them changes which ones are the defaults.
    catalogue.newDefaultThemeData = catalogue.themes[0];
    catalogue.originalThemeData = catalogue.themes[1];
}

// Replaces unusable settings with working ones and logs each case, changing the objects passed in,
// so the build goes on instead of stopping.
void MazePaintScenes::CheckSettings(GameConfig& config, DataManager& catalogue, GridBuilder& builder) {
    if (config.ReviewRequestStep == 0) {
        engine::LogError("GameConfig: a review step of 0 is refused; using 30");
        config.ReviewRequestStep = 30;
    }
    bool schemesMissing = false;
    // The tests run left to right and stop at the first hit, so a null theme or manager is never
    // dereferenced. One bad theme marks the whole list.
    for (const auto& theme : catalogue.themes)
        schemesMissing |= !theme || !theme->ColorSchemeManager ||
                          theme->ColorSchemeManager->firstColorSchemes.empty() ||
                          theme->ColorSchemeManager->loopColorSchemes.empty();
    // An empty list never enters the loop above and needs its own test. The list is replaced as a
    // whole, and both defaults are set again so they do not point at themes from the refused list.
    if (catalogue.themes.empty() || schemesMissing) {
        engine::LogError(
            "DataManager: a theme list without themes or colour schemes is refused; using the shipped themes");
        catalogue.themes = MazeThemes::Create();
        catalogue.newDefaultThemeData = catalogue.themes[0];
        catalogue.originalThemeData = catalogue.themes[1];
    }
    // Equal lengths are refused too: 5 to 5 fails, as does 0 to 8, while 2 to 3 passes. Both
    // values are reset together, since keeping one could leave the pair out of order.
    if (builder.gen_minLength >= builder.gen_maxLength || builder.gen_minLength < 1) {
        engine::LogError(engine::Str("GridBuilder: corridor lengths ", builder.gen_minLength, " to ",
                                     builder.gen_maxLength, " are refused; using 2 to 12"));
        builder.gen_minLength = 2;
        builder.gen_maxLength = 12;
    }
}

void MazePaintScenes::BuildGameScene() {
    Managers managers = BuildManagers();
    GridBuilder* builder = BuildField();
    // Must come before BuildScreens, which reads each theme's id directly.
    CheckSettings(*managers.config, *managers.catalogue, *builder);
    BuildCamera();
    BuildScreens(*managers.catalogue);
    // Found by the name BuildScreens gave it, so the two strings must match and this has to come
    // after. If the search fails, the extras get null and add just the gem spawner.
    GameObject* canvas = GameObject::Find("GameCanvas");
    GameSceneExtras::Add(canvas ? canvas->transform() : nullptr);
}

} // namespace maze_paint
