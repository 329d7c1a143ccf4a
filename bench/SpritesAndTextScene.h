/*
 * Fills the scene with a camera, then sprites, then texts, taking positions and colours from one
 * random generator with a fixed seed. The two counts are constants that a benchmark can also read.
 * The function creates objects and returns nothing, so calling it twice in one scene would double
 * the load.
 */
#pragma once
// The scene both render benchmarks draw: 2,000 sprites (half flat, half from a
// small texture, over ten sorting orders) and 200 world texts on top, seen by
// an orthographic main camera.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace bench {

using namespace engine;

inline constexpr int SPRITES = 2000;
inline constexpr int TEXTS = 200;

inline void BuildSpritesAndTextScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    camera->clearFlags = CameraClearFlags::SolidColor;

    auto textured = Sprite::Create(Texture2D::Create(16, 16, {200, 200, 200, 255}), 32.0f);
    auto flat = Sprite::CreateBlank({32.0f, 32.0f});
    // Sprites and texts share this generator, so one more draw in the first loop shifts every
    // text's position.
    Random rng(7);
    for (int i = 0; i < SPRITES; ++i) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform()->SetPosition({rng.NextRange(-2.6f, 2.6f), rng.NextRange(-4.8f, 4.8f), 0.0f});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = i % 2 ? textured : flat;
        renderer->color = Color(rng.NextValue(), rng.NextValue(), rng.NextValue(), 1.0f);
        // Both choices follow i, so each of the ten orders holds 200 sprites of one kind: odd
        // orders are textured, even ones flat.
        renderer->sortingOrder = i % 10;
    }
    for (int i = 0; i < TEXTS; ++i) {
        GameObject* object = GameObject::Create("Text");
        object->transform()->SetPosition({rng.NextRange(-2.5f, 1.5f), rng.NextRange(-4.8f, 4.8f), 0.0f});
        auto* text = object->AddComponent<TextMesh>();
        text->text = "Score " + std::to_string(i * 37);
        text->fontSize = 24;
        text->characterSize = 0.1f;
        // Above the highest sprite order, 9, so texts sort over the sprites.
        text->sortingOrder = 20;
    }
}

} // namespace bench
