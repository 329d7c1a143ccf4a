/*
 * Creates the objects of the demonstration scene from code: camera and light first, then text and
 * flat squares, then the box with its spinner, and the UI last. The two helpers give squares and
 * labels their common settings. The order at the end matters, because the UI looks the finished
 * box up by name.
 */
#include "app/DemoScene.h"

#include "app/DemoSpinner.h"
#include "app/DemoUi.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <memory>

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// A flat square sprite of one unit, tinted.
GameObject* Square(const char* name, Vector3 position, Vector3 scale, Color color, int order) {
    // One sprite shared by all the squares and kept for later builds. They differ in scale, tint
    // and sorting order, so the scale is in effect the size in units: the floor is 4.6 wide and
    // 0.3 high.
    static const std::shared_ptr<engine::Sprite> blank = engine::Sprite::CreateBlank({100.0f, 100.0f});
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = blank;
    renderer->color = color;
    renderer->sortingOrder = order;
    return object;
}

// Text placed in the scene itself, apart from the UI canvas. Character size is the same for each
// label, so the font size alone sets how large one looks beside another.
GameObject* Label(const char* name, const char* text, Vector3 position, int fontSize, Color color) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto* mesh = object->AddComponent<engine::TextMesh>();
    mesh->text = text;
    mesh->fontSize = fontSize;
    mesh->characterSize = 0.1f;
    mesh->anchor = engine::TextAnchor::MiddleCenter;
    mesh->alignment = engine::TextAlignment::Center;
    mesh->color = color;
    // Above the 0 and 1 used by the squares, so text is sorted in front of them.
    mesh->sortingOrder = 10;
    return object;
}

} // namespace

void DemoScene::Build() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // Set back along z from the content, which sits at z = 0.
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The scene's items are placed between y = -4.4 (hint) and y = 3.8 (title); check both when
    // changing this value.
    camera->orthographicSize = 5.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.10f, 0.12f, 0.20f, 1.0f);

    GameObject* light = GameObject::Create("Sun");
    light->transform()->SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    light->AddComponent<engine::Light>();

    Label("Title", "Mini Games", {0.0f, 3.8f, 0.0f}, 60, Color(1.0f, 0.85f, 0.3f));
    Label("Subtitle", "demonstration scene", {0.0f, 3.1f, 0.0f}, 28, Color(0.8f, 0.85f, 0.95f));

    Square("Red", {-1.6f, 1.6f, 0.0f}, {1.0f, 1.0f, 1.0f}, Color(0.90f, 0.25f, 0.25f), 0);
    Square("Green", {0.0f, 1.6f, 0.0f}, {1.0f, 1.0f, 1.0f}, Color(0.25f, 0.80f, 0.35f), 0);
    Square("Blue", {1.6f, 1.6f, 0.0f}, {1.0f, 1.0f, 1.0f}, Color(0.25f, 0.45f, 0.95f), 0);
    Square("Floor", {0.0f, -3.4f, 0.0f}, {4.6f, 0.3f, 1.0f}, Color(0.95f, 0.55f, 0.15f), 0);
    // Black at 0.35 alpha, with order 1 to sort it after the other squares.
    Square("Shadow", {0.0f, -3.0f, 0.0f}, {2.2f, 0.2f, 1.0f}, Color(0.0f, 0.0f, 0.0f, 0.35f), 1);

    // The name "Box" is a link to the UI code, which finds the object by it. After a rename the
    // slider and toggle would have no spinner to control.
    GameObject* box = engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Cube, "Box");
    box->transform()->SetPosition({0.0f, -1.0f, 0.0f});
    box->transform()->SetLocalScale({1.8f, 1.8f, 1.8f});
    // Tilted about two axes, so that more than one face is turned to the camera.
    box->transform()->SetRotation(Quaternion::Euler(25.0f, 35.0f, 0.0f));
    box->GetComponent<engine::MeshRenderer>()->material()->SetColor(Color(0.30f, 0.75f, 0.90f));
    box->AddComponent<DemoSpinner>();

    Label("Hint", "F11: full screen   Esc: back", {0.0f, -4.4f, 0.0f}, 20, Color(0.6f, 0.65f, 0.75f));
    // Must follow the spinner's creation above: DemoUi::Build fetches that component once, while
    // it builds.
    DemoUi::Build();
}

} // namespace app
