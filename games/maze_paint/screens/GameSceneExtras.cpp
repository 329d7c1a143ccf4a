/*
 * Adds the optional parts of the game scene once the level and its canvas exist. The gem spawner
 * and its hidden template need no canvas, while the points label and debug buttons are hung on it.
 * Components are wired by assigning their public fields right after creation, so a new required
 * field must be filled here as well.
 */
#include "games/maze_paint/screens/GameSceneExtras.h"

#include "games/maze_paint/screens/UColorizer.h"

#include "games/maze_paint/extras/UDebugNextLevel.h"
#include "games/maze_paint/extras/UTestMenuButton.h"
#include "games/maze_paint/points/ComboManager.h"
#include "games/maze_paint/points/GamePointsManager.h"
#include "games/maze_paint/points/Gem.h"
#include "games/maze_paint/points/GemSpawner.h"
#include "games/maze_paint/points/GemView.h"
#include "games/maze_paint/screens/UGamePoints.h"
#include "games/maze_paint/screens/UHapticOnClick.h"

#include "hub/HubUi.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace maze_paint {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
namespace ui = hub::ui;

// No click handler is passed; the caller adds a component and gives it the returned button.
engine::Button* DebugButton(engine::Transform* root, const char* name, const Rect& rect, const char* label) {
    engine::Button* button = ui::MakeButton(root, name, rect, label, ui::Dark(), nullptr);
    button->gameObject()->AddComponent<UHapticOnClick>();
    return button;
}

// The rectangle runs from -130 to 130, which centres the text on its anchor. The object is made
// inactive, since it serves as a template.
GameObject* FloatingText(engine::Transform* anchor, const char* name, const char* text, const Color& color) {
    engine::Text* label = ui::MakeLabel(anchor, name, Rect(-130, 0, 260, 40), text, 28, color);
    label->gameObject()->SetActive(false);
    return label->gameObject();
}

void AddPoints(engine::Transform* root) {
    GameObject::Create("GamePointsManager")->AddComponent<GamePointsManager>();
    GameObject::Create("ComboManager")->AddComponent<ComboManager>();
    engine::Text* label = ui::MakeLabel(root, "GamePoints", Rect(140, 80, 260, 40), "0", 26, ui::Light());
    label->SetRaycastTarget(false);
    // Coloured by the theme, as the level label above it.
    label->gameObject()->AddComponent<UColorizer>();
    // A child of the label, so the floating texts hanging from it follow the label when it is
    // moved.
    GameObject* anchor = GameObject::Create("PointsAnchor", label->transform());
    auto* points = label->gameObject()->AddComponent<UGamePoints>();
    points->targetText = label;
    points->pointsSpawnAnchor = anchor->transform();
    points->simpleAnimatedTextTemplate = FloatingText(anchor->transform(), "SimplePoints", "+", ui::Light());
    points->comboAnimatedTextTemplate = FloatingText(anchor->transform(), "ComboPoints", "Combo!", ui::Accent());
    points->feverAnimatedTextTemplate =
        FloatingText(anchor->transform(), "FeverPoints", "Fever!", Color(1.0f, 0.45f, 0.2f, 1.0f));
}

} // namespace

const std::vector<std::shared_ptr<engine::AudioClip>>& GameSceneExtras::GemSounds() {
    // Built on the first call and shared afterwards; a gem copies the list of pointers, not the
    // clips.
    static const std::vector<std::shared_ptr<engine::AudioClip>> sounds = {
        engine::AudioClip::Chirp("maze gem 1", 1046.0f, 1568.0f, 0.12f, 0.3f),
        engine::AudioClip::Chirp("maze gem 2", 1174.0f, 1760.0f, 0.12f, 0.3f),
        engine::AudioClip::Chirp("maze gem 3", 1318.0f, 1976.0f, 0.12f, 0.3f),
    };
    return sounds;
}

GameObject* GameSceneExtras::BuildGemTemplate(engine::Transform* parent) {
    GameObject* object = GameObject::Create("Gem", parent);
    object->tag = Gem::TAG;
    auto* trigger = object->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    // Same height as the shape below. The object's own origin stays at the bottom because the
    // spawner puts it at the tile's position; change both heights together.
    trigger->SetCenter({0.0f, 0.45f, 0.0f});
    trigger->SetRadius(0.3f);
    auto* gem = object->AddComponent<Gem>();
    gem->gemTakenSound = GemSounds();
    object->AddComponent<GemView>()->gem = gem;
    GameObject* shape =
        engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Cube, "GemShape", object->transform());
    shape->transform()->SetLocalPosition({0.0f, 0.45f, 0.0f});
    shape->transform()->SetLocalRotation(engine::Quaternion::Euler(45.0f, 0.0f, 45.0f));
    shape->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
    shape->GetComponent<engine::MeshRenderer>()->material()->SetColor(Color(0.2f, 0.95f, 0.85f, 1.0f));
    // Switched off so the template itself cannot be seen or touched by the ball; the spawner
    // activates its clones.
    object->SetActive(false);
    return object;
}

void GameSceneExtras::Add(engine::Transform* canvasRoot) {
    GameObject* spawnerObject = GameObject::Create("GemSpawner");
    auto* spawner = spawnerObject->AddComponent<GemSpawner>();
    // The template is a child of the spawner's object, so it lives and goes with it.
    spawner->gemTemplate = BuildGemTemplate(spawnerObject->transform())->GetComponent<Gem>();
    // Without a canvas the scene still gets its gems, but no points managers, label or debug
    // buttons.
    if (!canvasRoot)
        return;
    AddPoints(canvasRoot);
    engine::Button* testMenu = DebugButton(canvasRoot, "TestMenu", Rect(16, 820, 110, 52), "Test");
    testMenu->gameObject()->AddComponent<UTestMenuButton>()->button = testMenu;
    engine::Button* nextLevel = DebugButton(canvasRoot, "DebugNextLevel", Rect(140, 820, 110, 52), "Next");
    nextLevel->gameObject()->AddComponent<UDebugNextLevel>()->button = nextLevel;
}

} // namespace maze_paint
