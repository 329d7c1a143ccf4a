/*
 * Builds the demo canvas and connects its controls to the spinning box. Small helpers create the
 * rects, and Build assembles button, slider and toggle from them, then hands the canvas to DemoAds
 * for two more buttons. The slider and toggle act on one DemoSpinner, found by name at build time,
 * so the box has to exist first. The handlers hold Refs and a shared counter, not locals of Build,
 * because they run long after it has returned.
 */
#include "app/DemoUi.h"

#include "app/DemoAds.h"
#include "app/DemoSpinner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The cast is unchecked: pass only objects made with CreateWith<RectTransform>, as the helpers
// below do.
RectTransform* Rect(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

// A rect anchored at the bottom centre of its parent.
GameObject* Element(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent->transform());
    Rect(object)->SetAnchorMin({0.5f, 0.0f});
    Rect(object)->SetAnchorMax({0.5f, 0.0f});
    Rect(object)->SetSizeDelta(size);
    Rect(object)->SetAnchoredPosition(position);
    return object;
}

// A rect filling its parent.
GameObject* Filling(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent->transform());
    Rect(object)->SetAnchorMin({0.0f, 0.0f});
    Rect(object)->SetAnchorMax({1.0f, 1.0f});
    Rect(object)->SetSizeDelta({0.0f, 0.0f});
    return object;
}

// Puts the text on a child that fills the parent, so it follows the parent's size. Raycasts are
// turned off to leave taps to the parent's own image.
engine::Text* Label(GameObject* parent, const std::string& text, int fontSize) {
    auto* label = Filling(parent->name + " Label", parent)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(Color::white());
    label->SetRaycastTarget(false);
    return label;
}

// Gives the object a plain coloured image and returns it, so a caller can go on to change its
// raycast setting.
engine::Image* Panel(GameObject* object, Color color) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

} // namespace

void DemoUi::Build() {
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("UI Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Positions and sizes below are in units of this 540 by 960 layout, which equals the default
    // window size. The match value of 0.5 weighs width and height equally when the window has
    // another shape.
    scaler->SetReferenceResolution({540.0f, 960.0f});
    scaler->SetMatchWidthOrHeight(0.5f);

    // Stays empty when there is no box or it has no spinner. The controls are still built then,
    // and their handlers do nothing.
    engine::Ref<DemoSpinner> spinner;
    if (GameObject* box = GameObject::Find("Box"))
        spinner = box->GetComponent<DemoSpinner>();

    // Button: counts taps.
    GameObject* button = Element("DemoButton", canvasObject, {-175.0f, 105.0f}, {150.0f, 44.0f});
    Panel(button, Color(0.20f, 0.55f, 0.95f));
    button->AddComponent<engine::Button>();
    Label(button, "Tap me", 22);
    GameObject* count = Element("DemoCount", canvasObject, {-30.0f, 105.0f}, {120.0f, 44.0f});
    engine::Ref<engine::Text> countLabel = Label(count, "Taps: 0", 22);
    // The counter lives on the heap so that copies of the handler share one count, and it is freed
    // with the last of them.
    auto taps = std::make_shared<int>(0);
    button->GetComponent<engine::Button>()->onClick.AddPersistentListener([countLabel, taps] {
        ++*taps;
        if (countLabel)
            countLabel->SetText("Taps: " + std::to_string(*taps));
    });

    // Slider: spin speed from 0 to 360 degrees per second.
    GameObject* slider = Element("DemoSlider", canvasObject, {0.0f, 232.0f}, {320.0f, 20.0f});
    Panel(slider, Color(0.25f, 0.28f, 0.38f));
    // The fill sits in an area of its own inside the slider. It takes no raycasts, so it does not
    // cover the slider's background for taps.
    GameObject* fill = Filling("DemoSliderFill", Filling("Fill Area", slider));
    Panel(fill, Color(0.95f, 0.65f, 0.20f))->SetRaycastTarget(false);
    GameObject* handleArea = Filling("Handle Area", slider);
    GameObject* handle = GameObject::CreateWith<RectTransform>("DemoSliderHandle", handleArea->transform());
    // The handle is 24 wide and adds nothing to the height its anchors give it.
    Rect(handle)->SetSizeDelta({24.0f, 0.0f});
    Panel(handle, Color::white());
    auto* speed = slider->AddComponent<engine::Slider>();
    speed->fillRect = Rect(fill);
    speed->handleRect = Rect(handle);
    speed->targetGraphic = handle->GetComponent<engine::Image>();
    // The maximum is raised before the value is set, so that a speed such as 40 is already within
    // range.
    speed->SetMaxValue(360.0f);
    // Shows the box's present speed, or 40, the spinner's own default, when there is none. Nothing
    // has changed yet, so no notification is wanted.
    speed->SetValueWithoutNotify(spinner ? spinner->degreesPerSecond.y : 40.0f);
    speed->onValueChanged.AddPersistentListener([spinner](float value) {
        // Writes the y rate even while the spin is switched off, so the new speed applies when it
        // is switched on again.
        if (spinner)
            spinner->degreesPerSecond.y = value;
    });

    // Toggle: spin on or off.
    GameObject* toggle = Element("DemoToggle", canvasObject, {160.0f, 105.0f}, {150.0f, 44.0f});
    Panel(toggle, Color(0.25f, 0.28f, 0.38f));
    GameObject* check = Element("DemoToggleCheck", toggle, {-52.0f, 22.0f}, {28.0f, 28.0f});
    Panel(check, Color(0.25f, 0.80f, 0.35f))->SetRaycastTarget(false);
    engine::Text* toggleLabel = Label(toggle, "Spin", 22);
    // Moves the label's left edge in by 30 to make room for the check mark.
    Rect(toggleLabel->gameObject())->SetOffsetMin({30.0f, 0.0f});
    auto* spin = toggle->AddComponent<engine::Toggle>();
    spin->graphic = check->GetComponent<engine::Image>();
    // Starts on, in step with a spinner that has not been disabled.
    spin->SetIsOnWithoutNotify(true);
    spin->onValueChanged.AddPersistentListener([spinner](bool on) {
        // Disables the component and leaves its speed alone, so switching on again resumes at the
        // slider's value.
        if (spinner)
            spinner->SetEnabled(on);
    });

    DemoAds::Build(canvasObject);
}

} // namespace app
