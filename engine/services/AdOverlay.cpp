/*
 * Builds the full-window ad as a tree of UI objects under one root and refreshes its countdown
 * text on each update. Create takes the first text from the presentation it is given; afterwards
 * Update asks the AdNetwork for the ad showing now, so the overlay keeps no pointer to that
 * presentation.
 */
#include "engine/services/AdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AdPresentation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// The cast is unchecked, so the object must have been made with a RectTransform, as those here are
// through CreateWith.
RectTransform* Rt(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

// Both anchors get the same point, so the object does not stretch with its parent: `size` is its
// full width and height, and `position` its offset from that point.
GameObject* Child(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent->transform());
    RectTransform* rt = Rt(object);
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return object;
}

Text* Label(GameObject* object, const std::string& text, int size) {
    Text* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color::white());
    // Keeps the text out of press detection; the close label is as large as its button and would
    // otherwise lie between the press and the control.
    label->SetRaycastTarget(false);
    return label;
}
} // namespace

GameObject* AdOverlay::Create(const AdPresentation& presentation) {
    GameObject* root = GameObject::CreateWith<RectTransform>("AdOverlay");
    Object::DontDestroyOnLoad(root);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(SORTING_ORDER);
    CanvasScaler* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({540.0f, 960.0f});

    // Stretched over the whole window; it takes the presses meant for the game.
    GameObject* backdrop = GameObject::CreateWith<RectTransform>("AdBackdrop", root->transform());
    Rt(backdrop)->SetAnchorMin({0.0f, 0.0f});
    Rt(backdrop)->SetAnchorMax({1.0f, 1.0f});
    // With the anchors in opposite corners the size is added to the parent's, so zero means
    // exactly as large as the root.
    Rt(backdrop)->SetSizeDelta({0.0f, 0.0f});
    backdrop->AddComponent<Image>()->SetColor(Color(0.08f, 0.08f, 0.11f, 0.97f));

    Label(Child("AdTitle", root, {0.5f, 0.5f}, {0.0f, 160.0f}, {500.0f, 60.0f}), "Advertisement", 40);
    const char* kind = presentation.format() == AdFormat::Rewarded ? "Rewarded video" : "Interstitial";
    Label(Child("AdKind", root, {0.5f, 0.5f}, {0.0f, 105.0f}, {500.0f, 40.0f}), kind, 24);
    AdOverlay* overlay = root->AddComponent<AdOverlay>();
    // The one label that is kept, because its text changes while the ad is on screen.
    overlay->status =
        Label(Child("AdCountdown", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 90.0f}), presentation.StatusText(), 56);

    // The anchor is the top right corner, so both offsets are negative to bring the button inside
    // the canvas.
    GameObject* close = Child(CLOSE_NAME, root, {1.0f, 1.0f}, {-80.0f, -50.0f}, {140.0f, 64.0f});
    close->AddComponent<Image>()->SetColor(Color(0.85f, 0.85f, 0.88f, 1.0f));
    // The network is looked up at the press instead of being captured, so the listener holds no
    // pointer that could outlive it.
    close->AddComponent<Button>()->onClick.AddPersistentListener([] {
        if (AdNetwork* network = AdNetwork::Find())
            network->CloseShowing();
    });
    Text* closeLabel = Label(Child("AdCloseLabel", close, {0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 64.0f}), "Close", 28);
    closeLabel->SetColor(Color(0.1f, 0.1f, 0.12f, 1.0f));
    return root;
}

void AdOverlay::Update() {
    AdNetwork* network = AdNetwork::Find();
    const AdPresentation* showing = network ? network->Showing() : nullptr;
    // With no network or no ad showing, the last text stays as it is.
    if (status && showing)
        status->SetText(showing->StatusText());
}

} // namespace engine
