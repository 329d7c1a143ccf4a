/*
 * Builds a fresh UI tree for a list of banners: a root canvas, a coloured strip for each banner
 * and a label across each strip. The banners are read only during the build, for their position
 * and size, so the result does not follow later changes to them. An empty list gives a root with
 * no strips.
 */
#include "engine/services/BannerOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/services/BannerView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
RectTransform* Rt(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

// The anchor (and pivot) of a docked banner.
Vector2 Dock(AdPosition position) {
    // x runs from 0 at the left to 1 at the right and y from 0 at the bottom to 1 at the top.
    // Bottom leaves the switch for the last return, which also answers a value outside the enum.
    switch (position) {
    case AdPosition::Top:
        return {0.5f, 1.0f};
    case AdPosition::TopLeft:
        return {0.0f, 1.0f};
    case AdPosition::TopRight:
        return {1.0f, 1.0f};
    case AdPosition::BottomLeft:
        return {0.0f, 0.0f};
    case AdPosition::BottomRight:
        return {1.0f, 0.0f};
    case AdPosition::Center:
        return {0.5f, 0.5f};
    case AdPosition::Bottom:
        break;
    }
    return {0.5f, 0.0f};
}
} // namespace

GameObject* BannerOverlay::Create(const std::vector<const BannerView*>& banners) {
    GameObject* root = GameObject::CreateWith<RectTransform>("AdBannerOverlay");
    Object::DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->SetSortingOrder(SORTING_ORDER);
    CanvasScaler* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Banner sizes are used as units of this canvas: at the reference resolution a banner 320 wide
    // takes 320 of the 540 units.
    scaler->SetReferenceResolution({540.0f, 960.0f});

    for (const BannerView* banner : banners) {
        GameObject* strip = GameObject::CreateWith<RectTransform>(STRIP_NAME, root->transform());
        Vector2 dock = Dock(banner->position());
        Rt(strip)->SetAnchorMin(dock);
        Rt(strip)->SetAnchorMax(dock);
        // The pivot matches the anchor, so at zero offset the strip lies against its edge from the
        // inside; a Bottom banner is centred across the width with its lower edge on the canvas's.
        Rt(strip)->SetPivot(dock);
        Rt(strip)->SetAnchoredPosition({0.0f, 0.0f});
        Rt(strip)->SetSizeDelta({static_cast<float>(banner->size().width), static_cast<float>(banner->size().height)});
        strip->AddComponent<Image>()->SetColor(Color(0.95f, 0.8f, 0.2f, 1.0f));

        GameObject* label = GameObject::CreateWith<RectTransform>("AdBannerLabel", strip->transform());
        // The label stretches with its strip, so the text stays centred whatever the banner's
        // size.
        Rt(label)->SetAnchorMin({0.0f, 0.0f});
        Rt(label)->SetAnchorMax({1.0f, 1.0f});
        Rt(label)->SetSizeDelta({0.0f, 0.0f});
        Text* text = label->AddComponent<Text>();
        text->SetText("Advertisement");
        text->SetFontSize(20);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
        text->SetRaycastTarget(false);
    }
    return root;
}

} // namespace engine
