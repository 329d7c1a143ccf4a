/*
 * Turns the button's onDown and onUp into the subclass's SetDown and SetUp. Enabling shows the
 * current state and subscribes, disabling unsubscribes, and Start repeats the display once the
 * target lookup has run. A delayed down look lives in waitForDown and its remaining time, which
 * Update counts down. Both looks pass a HasTarget test first, so subclasses can use their target
 * directly.
 */
#include "framework/input/ButtonRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace UniButton {

void ButtonRenderer::OnEnable() {
    if (button)
        Initialize();
}

void ButtonRenderer::OnDisable() {
    if (button)
        Terminate();
}

void ButtonRenderer::Start() {
    FindTarget();
    if (!HasTarget()) {
        engine::LogWarning(engine::Str(name(), " (", TypeName(), ") : no target to show the button on"));
        return;
    }
    // The enable came before the lookup: show what the button is now.
    if (const Button* own = button.get(); own && own->enabled() && !waitForDown) {
        if (own->Pressed())
            ShowDown();
        else
            ShowUp();
    }
}

void ButtonRenderer::Update() {
    if (!waitForDown)
        return;
    waitTimeRemainingBeforeDown -= engine::Time::deltaTime();
    // With a downDelay of 0.1 and frames of 0.04 s the remainder goes 0.06, 0.02, -0.02, so the
    // look changes on the third update.
    if (waitTimeRemainingBeforeDown <= 0.0f) {
        waitForDown = false;
        ShowDown();
    }
}

void ButtonRenderer::Initialize() {
    Button* own = button.get();
    if (!own)
        return;
    if (own->enabled()) {
        if (own->Pressed() && downDelay > 0.0f) {
            StartWaitForDown();
        } else if (own->Pressed()) {
            waitForDown = false;
            ShowDown();
        } else {
            waitForDown = false;
            ShowUp();
        }
    }
    upToken = own->onUp.Subscribe([this] { OnUp(); });
    downToken = own->onDown.Subscribe([this] { OnDown(); });
}

void ButtonRenderer::Terminate() {
    upToken.Reset();
    downToken.Reset();
}

void ButtonRenderer::OnDown() {
    if (downDelay > 0.0f) {
        StartWaitForDown();
        return;
    }
    waitForDown = false;
    ShowDown();
}

void ButtonRenderer::OnUp() {
    // Dropping the wait means a press shorter than downDelay never shows the down look.
    waitForDown = false;
    ShowUp();
}

void ButtonRenderer::StartWaitForDown() {
    waitTimeRemainingBeforeDown = downDelay;
    waitForDown = true;
}

void ButtonRenderer::ShowUp() {
    if (HasTarget())
        SetUp();
}

void ButtonRenderer::ShowDown() {
    if (HasTarget())
        SetDown();
}

} // namespace UniButton
