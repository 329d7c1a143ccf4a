/*
 * Builds three test scenes in code and registers each builder under its scene name. Canvas makes
 * the camera, background and title and returns the root, on which the Button, Field and Toggle
 * helpers place widgets at fixed coordinates. The test menu hands its widgets to a UTestMenu
 * component, while the other two scenes are BackToMenuScene with different titles.
 */
#include "games/maze_paint/extras/MazeTestScenes.h"

#include "games/maze_paint/extras/UTestMenu.h"
#include "games/maze_paint/screens/UHapticOnClick.h"

#include "hub/HubUi.h"
#include "hub/MainAll.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace maze_paint {
namespace {

using engine::GameObject;
using engine::Rect;
namespace ui = hub::ui;

// The background takes no raycasts, so it does not catch clicks itself. The returned transform is
// the parent for the widgets of the scene.
engine::Transform* Canvas(const std::string& title) {
    ui::MakeCamera();
    GameObject* canvas = ui::MakeCanvas("TestCanvas", 0);
    ui::MakeFullPanel(canvas->transform(), "Background", ui::Background())
        ->GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
    ui::MakeLabel(canvas->transform(), "Title", Rect(20, 40, 500, 60), title, 36, ui::Light());
    return canvas->transform();
}

// Adds UHapticOnClick to each button it makes. With no onClick given, the button gets no action
// here; the test menu uses this for the four buttons it hands to UTestMenu.
engine::Button* Button(engine::Transform* root, const std::string& name, const Rect& rect, const std::string& label,
                       std::function<void()> onClick = nullptr) {
    engine::Button* button = ui::MakeButton(root, name, rect, label, ui::Dark(), std::move(onClick));
    button->gameObject()->AddComponent<UHapticOnClick>();
    return button;
}

// Puts the label and the input box side by side in one row at height y. The text takes no
// raycasts, so a click lands on the panel that carries the InputField.
engine::InputField* Field(engine::Transform* root, const std::string& name, float y, const std::string& label) {
    ui::MakeLabel(root, name + "Label", Rect(30, y, 290, 56), label, 24, ui::Light(), false);
    GameObject* object = ui::MakePanel(root, name, Rect(330, y, 180, 56), ui::Dark());
    auto* field = object->AddComponent<engine::InputField>();
    engine::Text* text = ui::MakeLabel(object->transform(), name + "Text", Rect(10, 0, 160, 56), "", 26, ui::Light());
    text->SetRaycastTarget(false);
    // Ties the field to the label made for it, which starts out empty.
    field->textComponent = text;
    return field;
}

// Lays out its row as Field does, with a narrower box. The check image fills the right half of the
// box and becomes the graphic of the toggle; it takes no raycasts, so clicks reach the panel
// beneath.
engine::Toggle* Toggle(engine::Transform* root, const std::string& name, float y, const std::string& label) {
    ui::MakeLabel(root, name + "Label", Rect(30, y, 290, 56), label, 24, ui::Light(), false);
    GameObject* object = ui::MakePanel(root, name, Rect(330, y, 110, 56), ui::Dark());
    auto* toggle = object->AddComponent<engine::Toggle>();
    engine::Image* check = ui::MakeImage(object->transform(), name + "On", Rect(58, 6, 46, 44), ui::Accent());
    check->SetRaycastTarget(false);
    toggle->graphic = check;
    return toggle;
}

void BackToMenuScene(const std::string& title) {
    engine::Transform* root = Canvas(title);
    Button(root, "Back", Rect(170, 840, 200, 64), "Back",
           [] { engine::SceneManager::LoadScene(MazeTestScenes::TEST_MENU_SCENE); });
}

} // namespace

// Has to run before one of these scenes is loaded by name, as the "Back" buttons do with the test
// menu.
void MazeTestScenes::Register() {
    engine::Engine& engine = engine::Engine::Current();
    engine.RegisterScene(TEST_MENU_SCENE, BuildTestMenuScene);
    engine.RegisterScene(VIBRO_TEST_SCENE, BuildVibroTestScene);
    engine.RegisterScene(SAMPLE_UI_SCENE, BuildSampleUiScene);
}

void MazeTestScenes::BuildTestMenuScene() {
    engine::Ref<hub::MainAll> menu = GameObject::Create("MainAll")->AddComponent<hub::MainAll>();
    engine::Transform* root = Canvas("Test menu");
    auto* testMenu = GameObject::Create("TestMenu", root)->AddComponent<UTestMenu>();
    // The component is created before its widgets, so its pointers are filled in here, one row
    // every 70 units from y = 140.
    testMenu->targetLevelInputField = Field(root, "TargetLevel", 140, "Level");
    testMenu->paintTileHapticPowerInputField = Field(root, "PaintTileHapticPower", 210, "Paint haptic power");
    testMenu->collisionHapticPowerInputField = Field(root, "CollisionHapticPower", 280, "Collision haptic power");
    testMenu->paintTileAnimation = Toggle(root, "PaintTileAnimation", 350, "Paint animation");
    testMenu->startGameButton = Button(root, "StartGame", Rect(70, 450, 400, 64), "Start game");
    testMenu->buttonResetAll = Button(root, "ResetAll", Rect(70, 530, 400, 64), "Reset progress");
    testMenu->testVibroButton = Button(root, "TestVibro", Rect(70, 610, 400, 64), "Vibration test");
    testMenu->testTapticNew = Button(root, "TestTapticNew", Rect(70, 690, 400, 64), "Haptic UI test");
    // The click can come long after this builder has returned, so the lambda keeps a Ref and tests
    // it before the call.
    Button(root, "Back", Rect(170, 840, 200, 64), "Back", [menu] {
        if (menu)
            menu->BackMM();
    });
}

void MazeTestScenes::BuildVibroTestScene() {
    BackToMenuScene("Vibration test");
}

void MazeTestScenes::BuildSampleUiScene() {
    BackToMenuScene("Sample UI");
}

} // namespace maze_paint
