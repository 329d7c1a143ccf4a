/*
 * Builds the hub's scenes in code and registers each builder under its scene name. A builder makes
 * the camera, one canvas with sorting order 0, and the components. It then binds buttons to
 * component methods through handlers that capture an engine::Ref by value and test it before the
 * call. The start-up and menu builders also ensure that the hub root exists. Placeholders yield to
 * names already registered, so they must be registered last.
 */
#include "hub/HubScenes.h"

#include "hub/ApplicationQuitOnBackButton.h"
#include "hub/HubRoot.h"
#include "hub/HubUi.h"
#include "hub/LoadingBackMM.h"
#include "hub/Looogo.h"
#include "hub/MainAll.h"
#include "hub/MoreGame.h"
#include "hub/RemoveAdsByInstallGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <set>

namespace hub {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this source file.
const char* const STARTUP_SCENE = "Startup";

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;

// Puts a MainAll on an object of its own and returns a raw pointer. Callers wrap it in a Ref
// before a button handler keeps it.
MainAll* AddMenuComponent(const std::string& name) {
    return GameObject::Create(name)->AddComponent<MainAll>();
}

void BuildStartup() {
    BuildHubRoot();
    ui::MakeCamera();
    MainAll* main = AddMenuComponent("MainAll");
    GameObject::Create("BackKey")->AddComponent<ApplicationQuitOnBackButton>();

    GameObject* canvas = ui::MakeCanvas("StartupCanvas", 0);
    engine::Transform* root = canvas->transform();
    ui::MakeFullPanel(root, "Background", ui::Background());
    ui::MakeLabel(root, "Title", Rect(20, 300, 500, 80), "MINI GAMES", 56, ui::Light());
    ui::MakeLabel(root, "Subtitle", Rect(20, 380, 500, 40), "fifteen games in one", 24, ui::Light());
    // The bar is assigned after AddComponent has returned, so code of Looogo that runs during
    // AddComponent cannot see it yet.
    auto* looogo = GameObject::Create("Looogo")->AddComponent<Looogo>();
    looogo->_scroll = ui::MakeScrollbar(root, "LoadingBar", Rect(70, 760, 400, 24));

    // Active as authored: the start-up code shows or hides it by name.
    GameObject* popup = ui::MakePanel(root, "PopupPrivacyPolicy", Rect(40, 260, 460, 420), ui::Dark());
    // Children are placed relative to the popup's top left: "OKPricacy" at (60, 340) lies at (100,
    // 600) on the canvas, because the popup starts at (40, 260).
    engine::Transform* p = popup->transform();
    ui::MakeLabel(p, "PrivacyTitle", Rect(20, 20, 420, 50), "Privacy Policy", 32, ui::Light());
    ui::MakeLabel(p, "PrivacyText", Rect(20, 90, 420, 160),
                  "We show ads and count which games are played. Read our policy to learn more.", 20, ui::Light());
    // The handlers outlive this function, so they hold a copy of the Ref and skip the call when it
    // is empty.
    engine::Ref<MainAll> menu = main;
    ui::MakeButton(p, "ViewPolicy", Rect(60, 270, 340, 56), "Read the policy", ui::Background(), [menu] {
        if (menu)
            menu->ViewPolicy();
    });
    ui::MakeButton(p, "OKPricacy", Rect(60, 340, 340, 56), "OK", ui::Accent(), [menu] {
        if (menu)
            menu->OKPricacy();
    });
}

void BuildMenu() {
    BuildHubRoot(); // when the hub is started on its own
    ui::MakeCamera();
    MainAll* main = AddMenuComponent("MainAll");
    GameObject::Create("BackKey")->AddComponent<ApplicationQuitOnBackButton>();
    auto* more = GameObject::Create("MoreGame")->AddComponent<MoreGame>();

    GameObject* canvas = ui::MakeCanvas("MenuCanvas", 0);
    engine::Transform* root = canvas->transform();
    ui::MakeFullPanel(root, "Background", ui::Background());
    ui::MakeLabel(root, "Title", Rect(20, 20, 500, 60), "MINI GAMES", 44, ui::Light());

    engine::Ref<MainAll> menu = main;
    const auto& entries = MainAll::Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Three rows above and two below the band y 400..560, where the
        // promotion's middle tile stays shown over the hub.
        const float column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
        // Cells are 160x92 on a 170x100 grid. Entry 4 is column 1, row 1, at (190, 200). Row 2
        // ends at y 392, just above the band, and entry 9 opens row 3 at y 560. Row 4 ends at 752,
        // above the buttons at 770; a sixteenth entry would start at 760 and overlap them.
        const Rect cell(20 + column * 170, row < 3 ? 100 + row * 100 : 560 + (row - 3) * 100, 160, 92);
        // Captured by value, so each button keeps its own index after the loop has moved on.
        const int index = static_cast<int>(i);
        // The entry's operation becomes the object's name and its title the visible label; the
        // click passes only the index.
        ui::MakeButton(root, entries[i].operation, cell, entries[i].title, ui::EntryColour(index), [menu, index] {
            if (menu)
                menu->Launch(index);
        });
    }
    ui::MakeButton(root, "Rating", Rect(20, 770, 160, 56), "Rate us", ui::Dark(), [menu] {
        if (menu)
            menu->Rating();
    });
    ui::MakeButton(root, "GoToFacebook", Rect(190, 770, 160, 56), "Follow us", ui::Dark(), [menu] {
        if (menu)
            menu->GoToFacebook();
    });
    ui::MakeButton(root, "ViewPolicy", Rect(360, 770, 160, 56), "Privacy", ui::Dark(), [menu] {
        if (menu)
            menu->ViewPolicy();
    });
    engine::Ref<MoreGame> moreRef = more;
    ui::MakeButton(root, "OpenDeveloperPage", Rect(20, 836, 240, 48), "More games", ui::Dark(), [moreRef] {
        if (moreRef)
            moreRef->OpenDeveloperPage();
    });
    AddInstallRewardButton(root, Rect(280, 836, 240, 48));
}

// Does not build the hub root. LoadingBackMM tests for the promotion objects itself and still
// opens the hub without them.
void BuildReturn() {
    ui::MakeCamera();
    GameObject* canvas = ui::MakeCanvas("LoadingCanvas", 0);
    engine::Transform* root = canvas->transform();
    ui::MakeFullPanel(root, "Background", ui::Background());
    auto* loading = GameObject::Create("LoadingBackMM")->AddComponent<LoadingBackMM>();
    loading->_slide = ui::MakeSlider(root, "LoadingSlider", Rect(70, 700, 400, 24));
    loading->_loading = ui::MakeLabel(root, "LoadingLabel", Rect(20, 600, 500, 60), "LOADING...", 32, ui::Light());
    engine::Ref<LoadingBackMM> ref = loading;
    // The whole screen is the touch control; the rate button sits over it.
    ui::MakeButton(root, "Close", Rect(0, 0, 540, 960), "", Color(0, 0, 0, 0), [ref] {
        if (ref)
            ref->Close();
    });
    // Made after "Close" to be the later sibling; in the other order the full-screen button would
    // cover it and take its touches.
    ui::MakeButton(root, "Rate", Rect(170, 820, 200, 56), "Rate us", ui::Dark(), [ref] {
        if (ref)
            ref->Rate();
    });
}

// MainAll is here only to give the Back button its BackMM call.
void BuildPlaceholder(const std::string& title) {
    ui::MakeCamera();
    MainAll* main = AddMenuComponent("MainAll");
    GameObject* canvas = ui::MakeCanvas("PlaceholderCanvas", 0);
    engine::Transform* root = canvas->transform();
    ui::MakeFullPanel(root, "Background", ui::Background());
    ui::MakeLabel(root, "Title", Rect(20, 300, 500, 80), title, 44, ui::Light());
    ui::MakeLabel(root, "Note", Rect(40, 400, 460, 120), "This game's content is not part of this collection.", 24,
                  ui::Light());
    engine::Ref<MainAll> menu = main;
    ui::MakeButton(root, "Back", Rect(170, 600, 200, 64), "Back", ui::Accent(), [menu] {
        if (menu)
            menu->BackMM();
    });
}

} // namespace

// Compares the name with each registered scene and returns on an exact match, so a game's own
// scene is kept.
void RegisterPlaceholder(const std::string& sceneName, const std::string& title) {
    engine::Engine& e = engine::Engine::Current();
    for (int i = 0; i < e.SceneCount(); ++i)
        if (e.SceneName(i) == sceneName)
            return;
    // The title is copied into the builder, which runs when the scene is loaded, after the
    // caller's string may be gone.
    e.RegisterScene(sceneName, [title] { BuildPlaceholder(title); });
}

// The order fixes the build indices: Logo loads scene 1 by number, which is "MainMenuGame" only if
// nothing was registered before these three.
void RegisterHubScenes() {
    engine::Engine& e = engine::Engine::Current();
    e.RegisterScene(STARTUP_SCENE, BuildStartup);
    e.RegisterScene("MainMenuGame", BuildMenu);
    e.RegisterScene("LoadingBackMM", BuildReturn);
}

void RegisterPlaceholdersForAllEntries() {
    std::set<std::string> done;
    // insert().second is true only for a name's first appearance. Two entries that share a scene
    // give one placeholder, titled after the earlier entry.
    for (const MainAll::Entry& entry : MainAll::Entries())
        if (done.insert(entry.scene).second)
            RegisterPlaceholder(entry.scene, entry.title);
}

} // namespace hub
