/*
 * Shows a short text on one shared toast object and hides it after a delay. ShowTips is static and
 * reaches the toast through instance, which Awake claims, so callers need no pointer to it.
 */
#include "hub/MyTipView.h"

#include "hub/HubUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"

namespace hub {

engine::Ref<MyTipView> MyTipView::instance;

void MyTipView::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::NewestWins);
}

void MyTipView::Start() {
    gameObject()->SetActive(false);
}

void MyTipView::ShowTips(const std::string& text) {
    MyTipView* toast = instance.get();
    if (!toast) {
        engine::Log("MyTipView : no toast to show \"" + text + "\"");
        return;
    }
    toast->gameObject()->SetActive(true);
    // Being last among its siblings draws the toast over them.
    toast->transform()->SetAsLastSibling();
    ui::SetText(toast->lblText.get(), text);
    // Each call hides the toast 2 s later; earlier calls are not cancelled.
    toast->StartRoutine(toast->HideLater());
}

engine::Routine MyTipView::HideLater() {
    co_await engine::WaitForSeconds{2.0f};
    gameObject()->SetActive(false);
}

} // namespace hub
