// The cross-promotion's objects under the hub root: the four tiles, the list
// with its video item, the own full-screen promotion and the install-reward
// popup. Names are the controls' names for headless scripts.
#include "hub/HubRoot.h"
#include "hub/HubUi.h"
#include "hub/InterMyAds.h"
#include "hub/MyAds.h"
#include "hub/RemoveAdsByInstallGame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hub {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Ref;

// A rect that covers its parent and draws nothing, so it takes no clicks.
GameObject* MakeLayer(engine::Transform* parent, const std::string& name) {
    GameObject* layer = GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(layer->transform());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return layer;
}

// Clicks go to the control underneath.
void PassClicks(engine::Graphic* graphic) {
    if (graphic)
        graphic->SetRaycastTarget(false);
}

engine::Button* MakeClickable(GameObject* object, std::function<void()> onClick) {
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = object->GetComponent<engine::Graphic>();
    button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

engine::Text* LabelOf(engine::Button* button) {
    return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// A tile: the slot object is the button; its icon is child 0, its name
// child 1.
GameObject* MakeSlot(engine::Transform* parent, const std::string& name, const Rect& rect, bool banner,
                     std::function<void()> onClick) {
    GameObject* slot = ui::MakePanel(parent, name, rect, ui::Dark());
    MakeClickable(slot, std::move(onClick));
    const Rect iconRect =
        banner ? Rect(8, 6, rect.height - 12, rect.height - 12) : Rect(12, 8, rect.width - 24, rect.width - 24);
    const Rect nameRect = banner ? Rect(rect.height + 4, 6, rect.width - rect.height - 12, rect.height - 12)
                                 : Rect(4, rect.width - 12, rect.width - 8, rect.height - rect.width + 8);
    PassClicks(ui::MakeImage(slot->transform(), name + "Icon", iconRect, ui::Accent()));
    PassClicks(ui::MakeLabel(slot->transform(), name + "Name", nameRect, banner ? "More games" : "Play",
                             banner ? 24 : 16, ui::Light(), !banner));
    return slot;
}

void BuildTiles(MyAds* ads, engine::Transform* layer) {
    Ref<MyAds> ref = ads;
    auto tiles = [ref] {
        if (ref)
            ref->ClickMyads();
    };
    auto banner = [ref] {
        if (ref)
            ref->ClickMyadsBanner();
    };
    // Slot order: top right, middle right, middle, banner.
    ads->_WERE_APP_APPEAR = {
        MakeSlot(layer, "MyAdsTopRight", Rect(410, 100, 120, 140), false, tiles),
        MakeSlot(layer, "MyAdsMiddleRight", Rect(410, 420, 120, 140), false, tiles),
        MakeSlot(layer, "MyAdsMiddle", Rect(210, 410, 120, 140), false, tiles),
        MakeSlot(layer, "MyAdsBanner", Rect(0, 890, 540, 70), true, banner),
    };
    // The banner tile keeps to the window's bottom edge however tall the window is.
    auto* strip = engine::RectTransform::From(ads->_WERE_APP_APPEAR[MyAds::_SHOW_Banner]->transform());
    strip->SetAnchorMin(engine::Vector2(0, 0));
    strip->SetAnchorMax(engine::Vector2(1, 0));
    strip->SetPivot(engine::Vector2(0.5f, 0));
    strip->SetAnchoredPosition(engine::Vector2(0, 0));
    strip->SetSizeDelta(engine::Vector2(0, 70));
}

// The list of promoted apps (rows added when the list arrives) and its
// rewarded-video item; hidden until something opens it.
void BuildList(MyAds* ads, engine::Transform* layer) {
    Ref<MyAds> ref = ads;
    GameObject* panel = ui::MakePanel(layer, "MyAdsList", Rect(40, 120, 460, 700), ui::Dark());
    ads->_ListGame = MakeLayer(panel->transform(), "_ListGame");
    // The item passes itself, as a control bound to checkSceneObject does.
    engine::Button* video =
        ui::MakeButton(panel->transform(), "AdsVideo", Rect(20, 560, 420, 56), "Watch a video", ui::Accent(), [ref] {
            if (ref)
                ref->checkSceneObject(ref->VideoAdsObject.get());
        });
    ads->VideoAdsObject = video->gameObject();
    Ref<GameObject> panelRef = panel;
    ui::MakeButton(panel->transform(), "CloseMyAdsList", Rect(20, 628, 420, 56), "Close", ui::Background(), [panelRef] {
        if (panelRef)
            panelRef->SetActive(false);
    });
    ads->_warning = ui::MakeLabel(layer, "MyAdsWarning", Rect(40, 60, 460, 40), "No network", 22, ui::Light());
    ads->_warning->gameObject()->SetActive(false);
    panel->SetActive(false);
}

void BuildWindow(engine::Transform* canvas) {
    GameObject* window = ui::MakeFullPanel(canvas, "InterMyAds", ui::Dark());
    auto* own = window->AddComponent<InterMyAds>();
    Ref<InterMyAds> ref = own;
    engine::Transform* w = window->transform();
    ui::MakeLabel(w, "InterMyAdsTitle", Rect(20, 120, 500, 50), "You may also like", 30, ui::Light());
    engine::Image* icon = ui::MakeImage(w, "ClickAds", Rect(120, 220, 300, 300), ui::Accent());
    MakeClickable(icon->gameObject(), [ref] {
        if (ref)
            ref->ClickAds();
    });
    own->_iConGame = icon;
    own->_name = ui::MakeLabel(w, "InterMyAdsName", Rect(20, 550, 500, 60), "", 36, ui::Light());
    own->_des = ui::MakeLabel(w, "InterMyAdsDes", Rect(20, 620, 500, 40), "", 20, ui::Light());
    engine::Button* close = ui::MakeButton(w, "CloseAds", Rect(450, 30, 70, 70), "X", ui::Background(), [ref] {
        if (ref)
            ref->CloseAds();
    });
    own->_BtClose = LabelOf(close);
}

void BuildInstallReward(engine::Transform* canvas) {
    GameObject* popup = ui::MakeFullPanel(canvas, "RemoveAdsByInstallGame", Color(0, 0, 0, 0.7f));
    auto* reward = popup->AddComponent<RemoveAdsByInstallGame>();
    Ref<RemoveAdsByInstallGame> ref = reward;
    GameObject* box = ui::MakePanel(popup->transform(), "InstallRewardBox", Rect(60, 200, 420, 560), ui::Dark());
    engine::Transform* b = box->transform();
    ui::MakeLabel(b, "InstallRewardTitle", Rect(20, 20, 380, 50), "No more ads!", 32, ui::Light());
    ui::MakeLabel(b, "InstallRewardText", Rect(20, 76, 380, 60),
                  "Install this game, come back and confirm: no full-screen ads until you quit.", 18, ui::Light());
    reward->_IconGame = ui::MakeImage(b, "InstallRewardIcon", Rect(130, 150, 160, 160), ui::Accent());
    ui::MakeButton(b, "EnterLink", Rect(40, 336, 340, 56), "Get the game", ui::Accent(), [ref] {
        if (ref)
            ref->EnterLink();
    });
    ui::MakeButton(b, "CheckAppInstall", Rect(40, 404, 340, 56), "I installed it", ui::Accent(), [ref] {
        if (ref)
            ref->CheckAppInstall();
    });
    ui::MakeButton(b, "CloseRemoveAds", Rect(40, 480, 340, 56), "Close", ui::Background(), [ref] {
        if (ref)
            ref->Close();
    });
}

} // namespace

// The promotion object is the tiles' layer on the hub canvas, which the root
// keeps alive; nothing goes straight under the root.
void BuildPromotionObjects(engine::Transform* /*root*/, engine::Transform* canvas) {
    GameObject* layer = MakeLayer(canvas, "MyAds");
    auto* ads = layer->AddComponent<MyAds>();
    BuildTiles(ads, layer->transform());
    BuildList(ads, layer->transform());
    // Hidden until the hub, a game or the ad wrapper shows one.
    for (const auto& slot : ads->_WERE_APP_APPEAR)
        slot->SetActive(false);
    BuildWindow(canvas);
    BuildInstallReward(canvas);
}

} // namespace hub
