/*
 * Builds the hub's interface objects from a few shared steps. Widgets start either as a fixed
 * rectangle measured from the parent's top left or as an object stretched over the parent; an
 * Image, Text or control is then added. MakePanel is the base of images, buttons, sliders and
 * scrollbars, so these carry a background Image on their own object. The returned pointers refer
 * to components or objects attached to the scene.
 */
#include "hub/HubUi.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace hub::ui {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Anchored at the parent's top left, x to the right and y downwards.
GameObject* MakeRectObject(engine::Transform* parent, const std::string& name, const Rect& rect) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(object->transform());
    // Both anchors sit on the same corner, so the size delta below is the full size and the
    // rectangle does not grow with its parent.
    rt->SetAnchorMin(Vector2(0, 1));
    rt->SetAnchorMax(Vector2(0, 1));
    rt->SetPivot(Vector2(0, 1));
    // The engine's y axis points up, hence the minus: Rect(20, 300, 500, 80) gives position (20,
    // -300) and size (500, 80).
    rt->SetAnchoredPosition(Vector2(rect.x, -rect.y));
    rt->SetSizeDelta(Vector2(rect.width, rect.height));
    return object;
}

// With the anchors on opposite corners, the size delta is measured against the parent's size; zero
// makes the two equal, also after the parent is resized.
void Stretch(RectTransform* rt) {
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(1, 1));
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetAnchoredPosition(Vector2(0, 0));
    rt->SetSizeDelta(Vector2(0, 0));
}

GameObject* MakeStretched(engine::Transform* parent, const std::string& name) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    Stretch(static_cast<RectTransform*>(object->transform()));
    return object;
}

} // namespace

GameObject* MakeCanvas(const std::string& name, int sortingOrder, engine::Transform* parent) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // With Expand, the smaller of the two window ratios sets the scale. A 1080x2400 window has
    // ratios 2 and 2.5, so the scale is 2 and the canvas is 540x1200 units.
    scaler->SetReferenceResolution(Vector2(REFERENCE_WIDTH, REFERENCE_HEIGHT));
    // The whole reference area fits the window at any aspect: on taller or
    // wider windows the canvas grows, it never crops.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    return object;
}

GameObject* MakeCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    // Set back along z, so that objects at z 0 lie in front of the camera.
    object->transform()->SetPosition(engine::Vector3(0, 0, -10));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Background();
    return object;
}

GameObject* MakePanel(engine::Transform* parent, const std::string& name, const Rect& rect, const Color& color) {
    GameObject* object = MakeRectObject(parent, name, rect);
    object->AddComponent<engine::Image>()->SetColor(color);
    return object;
}

GameObject* MakeFullPanel(engine::Transform* parent, const std::string& name, const Color& color) {
    GameObject* object = MakeStretched(parent, name);
    object->AddComponent<engine::Image>()->SetColor(color);
    return object;
}

// Returns the Image that MakePanel has already added, not a second one.
engine::Image* MakeImage(engine::Transform* parent, const std::string& name, const Rect& rect, const Color& color) {
    return MakePanel(parent, name, rect, color)->GetComponent<engine::Image>();
}

engine::Text* MakeLabel(engine::Transform* parent, const std::string& name, const Rect& rect, const std::string& text,
                        int fontSize, const Color& color, bool centred) {
    GameObject* object = MakeRectObject(parent, name, rect);
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(centred ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft);
    // Text takes no touches; otherwise a button's label would lie over the button and catch them.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const Rect& rect,
                           const std::string& labelText, const Color& color, std::function<void()> onClick) {
    GameObject* object = MakePanel(parent, name, rect, color);
    auto* button = object->AddComponent<engine::Button>();
    // An empty function is not added, because calling an empty std::function throws.
    if (onClick)
        button->onClick.AddPersistentListener(std::move(onClick));
    // With an empty text no label object is made; the return scene's full-screen touch button uses
    // this.
    if (!labelText.empty()) {
        // Height picks the font size: the menu's 92-high cells get 22, the 56-high buttons 20.
        engine::Text* label = MakeLabel(object->transform(), name + "Label", Rect(0, 0, rect.width, rect.height),
                                        labelText, rect.height > 80 ? 22 : 20, Light());
        // Replaces the fixed rectangle given above, so the label follows the button's size.
        Stretch(static_cast<RectTransform*>(label->transform()));
    }
    return button;
}

// A display-only bar: the panel is the track, and a stretched child is the fill that the Slider
// drives through fillRect.
engine::Slider* MakeSlider(engine::Transform* parent, const std::string& name, const Rect& rect) {
    GameObject* object = MakePanel(parent, name, rect, Dark());
    GameObject* fill = MakeStretched(object->transform(), name + "Fill");
    fill->AddComponent<engine::Image>()->SetColor(Accent());
    auto* slider = object->AddComponent<engine::Slider>();
    slider->fillRect = static_cast<RectTransform*>(fill->transform());
    // The player cannot drag it; only code changes the value.
    slider->SetInteractable(false);
    return slider;
}

engine::Scrollbar* MakeScrollbar(engine::Transform* parent, const std::string& name, const Rect& rect) {
    GameObject* object = MakePanel(parent, name, rect, Dark());
    GameObject* handle = MakeStretched(object->transform(), name + "Handle");
    handle->AddComponent<engine::Image>()->SetColor(Accent());
    auto* bar = object->AddComponent<engine::Scrollbar>();
    bar->handleRect = static_cast<RectTransform*>(handle->transform());
    bar->SetInteractable(false);
    // The handle starts with no length, so the bar looks empty until code sets a size.
    bar->SetSize(0.0f);
    return bar;
}

// A null label is accepted and ignored, so callers can pass a Ref's get() unchecked.
void SetText(engine::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// A null label reads as an empty string.
std::string GetText(const engine::Text* label) {
    return label ? label->text() : std::string();
}

Color Background() {
    return Color(0.13f, 0.16f, 0.24f, 1.0f);
}
Color Accent() {
    return Color(0.98f, 0.62f, 0.18f, 1.0f);
}
Color Dark() {
    return Color(0.07f, 0.08f, 0.12f, 1.0f);
}
Color Light() {
    return Color(0.96f, 0.96f, 0.98f, 1.0f);
}

// Expects 0 to 14. Index 5 gives hue 0.33 (green) and 14 gives 0.93; 15 would reach 1.0, the same
// red as index 0.
Color EntryColour(int index) {
    // Evenly spread hues, muted so the white titles stay readable.
    return Color::HSVToRGB(static_cast<float>(index) / 15.0f, 0.55f, 0.75f);
}

} // namespace hub::ui
