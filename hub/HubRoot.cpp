/*
 * Assembles the hub's objects in code and makes sure there is one set of them. BuildHubRoot
 * returns the tree FindHubRoot finds, or creates the root and lets each builder add its part under
 * the transform it is given. The canvas must exist before the promotion, popup and toast builders
 * run, since they attach to it.
 */
#include "hub/HubRoot.h"

#include "hub/AdsAdmob.h"
#include "hub/AdsAll.h"
#include "hub/HubUi.h"
#include "hub/KeepAcrossScenes.h"
#include "hub/MyRate.h"
#include "hub/MyTipView.h"
#include "hub/Sound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace hub {

namespace {
constexpr const char* ROOT_NAME = "HubRoot";
// Above every scene's own canvases.
constexpr int HUB_CANVAS_ORDER = 100;
} // namespace

engine::GameObject* FindHubRoot() {
    engine::GameObject* found = nullptr;
    engine::Engine::Current().ForEachObject([&](engine::GameObject& o) {
        // The name alone is not enough: the object must also have no parent and carry
        // KeepAcrossScenes. The first match is kept and the rest of the walk changes nothing.
        if (!found && !o.transform()->parent() && o.name == ROOT_NAME && o.GetComponent<KeepAcrossScenes>())
            found = &o;
    });
    return found;
}

engine::GameObject* BuildHubRoot() {
    if (engine::GameObject* existing = FindHubRoot())
        return existing;
    engine::BuildScope scope;
    engine::GameObject* root = engine::GameObject::Create(ROOT_NAME);
    root->AddComponent<KeepAcrossScenes>();
    BuildPolicyObjects(root->transform());
    engine::GameObject* canvas = ui::MakeCanvas("HubCanvas", HUB_CANVAS_ORDER, root->transform());
    BuildPromotionObjects(root->transform(), canvas->transform());
    BuildRatePopup(canvas->transform());
    BuildToast(canvas->transform());
    // Takes no parent, so the sound object is not placed under this root.
    BuildGlobalSound();
    return root;
}

// The two need no wiring here: AdsAll looks up AdsAdmob::Instance at each use.
void BuildPolicyObjects(engine::Transform* root) {
    engine::GameObject::Create("AdsAll", root)->AddComponent<AdsAll>();
    engine::GameObject::Create("AdsAdmob", root)->AddComponent<AdsAdmob>();
}

void BuildRatePopup(engine::Transform* canvas) {
    using engine::Rect;
    engine::GameObject* popup = ui::MakePanel(canvas, "MyRate", Rect(60, 300, 420, 320), ui::Dark());
    auto* rate = popup->AddComponent<MyRate>();
    engine::Transform* p = popup->transform();
    ui::MakeLabel(p, "RateTitle", Rect(20, 20, 380, 60), "Enjoying the games?", 30, ui::Light());
    ui::MakeLabel(p, "RateText", Rect(20, 90, 380, 80), "Rate us with five stars!", 22, ui::Light());
    // The buttons hold a Ref and test it on each tap, so a tap after the component is gone does
    // nothing. A raw pointer would dangle.
    engine::Ref<MyRate> ref = rate;
    // Positions count from the popup's corner: the buttons span 30 to 200 and 220 to 390, leaving
    // 30 on both sides of its 420 width.
    ui::MakeButton(p, "Rate", Rect(30, 200, 170, 64), "Rate", ui::Accent(), [ref] {
        if (ref)
            ref->Rate();
    });
    ui::MakeButton(p, "CloseRate", Rect(220, 200, 170, 64), "Later", ui::Background(), [ref] {
        if (ref)
            ref->CloseRate();
    });
}

void BuildToast(engine::Transform* canvas) {
    using engine::Rect;
    engine::GameObject* toast =
        ui::MakePanel(canvas, "MyTipView", Rect(40, 820, 460, 64), engine::Color(0, 0, 0, 0.8f));
    auto* tip = toast->AddComponent<MyTipView>();
    // MyTipView gets its label from here. The label is inset by 10 and 8 on each side: 440 + 20 =
    // 460 and 48 + 16 = 64.
    tip->lblText = ui::MakeLabel(toast->transform(), "TipText", Rect(10, 8, 440, 48), "", 22, ui::Light());
}

} // namespace hub
