/*
 * Shows and hides a screen by switching rootView on and off, with overridable steps and events
 * around each switch. Show activates the content before it announces itself and starts the
 * animation, while Hide announces itself before the content goes.
 */
#include "games/bottle_flip/ui/WindowUI.h"

#include "games/bottle_flip/ui/BottleUIManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace bottle_flip {

int WindowUI::show_id() {
    static const int hash = engine::Animator::StringToHash("show");
    return hash;
}

int WindowUI::hide_id() {
    static const int hash = engine::Animator::StringToHash("hide");
    return hash;
}

// The content is switched off before OnCreated, so an override that sets the window up already
// finds it hidden.
void WindowUI::Awake() {
    if (rootView)
        rootView->SetActive(false);
    OnCreated();
}

void WindowUI::Start() {
    OnStart();
}

void WindowUI::Show() {
    if (rootView)
        rootView->SetActive(true);
    OnShowBegin();
    if (animatorUI) {
        animatorUI->SetTrigger(show_id());
        // The show state starts in this frame.
        animatorUI->Update(engine::Time::deltaTime());
    }
}

// OnHideBegin and the trigger come first, so listeners run while rootView is still active.
void WindowUI::Hide() {
    OnHideBegin();
    if (animatorUI)
        animatorUI->SetTrigger(hide_id());
    if (rootView)
        rootView->SetActive(false);
}

// Unlike Hide, raises no event and sets no trigger.
void WindowUI::ForceHide() {
    if (rootView)
        rootView->SetActive(false);
}

void WindowUI::GoBack() {
    BottleUIManager::GoBack();
}

void WindowUI::OnHideBegin() {
    engine::Log("Call on hide...");
    hideBegin.Invoke();
}

void WindowUI::OnShowBegin() {
    showBegin.Invoke();
}

} // namespace bottle_flip
