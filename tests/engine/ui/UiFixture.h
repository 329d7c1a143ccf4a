#pragma once
// The smallest UI scene: an engine with a scripted input source on a
// 540x960 screen, and helpers to make a canvas and rect elements on it.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace engine::test {

class UiFixture : public ::testing::Test {
protected:
    Engine engine;
    ScriptedInput& input = ScriptedInput::Attach(engine);

    void SetUp() override {
        engine.RegisterScene("ui", [] {});
        engine.LoadSceneNow("ui");
    }

    GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* object = GameObject::CreateWith<RectTransform>(name);
        Canvas* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        Canvas::ForceUpdateCanvases();
        return object;
    }

    static RectTransform* Rt(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

    // A rect of `size` centred `position` from its parent's centre.
    GameObject* MakeRect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
        GameObject* object = GameObject::CreateWith<RectTransform>(name, parent->transform());
        Rt(object)->SetAnchoredPosition(position);
        Rt(object)->SetSizeDelta(size);
        return object;
    }

    Image* MakeImage(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
        return MakeRect(name, parent, position, size)->AddComponent<Image>();
    }

    void Frames(int count = 1) { engine.StepFrames(count); }

    // A full click (down, then up on the next frame) at a screen pixel.
    void ClickAt(Vector2 pixel) {
        input.Click(pixel);
        Frames(2);
    }
};

} // namespace engine::test
