#pragma once
// Shows a button's up or down state on some visual, optionally after a delay
// before the down look. It follows the button while enabled; its next enable
// shows the button's current state at once (or starts the delay). A renderer
// whose target is still empty shows nothing until its first-frame lookup
// fills it.
#include "framework/input/Button.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace UniButton {

class ButtonRenderer : public engine::Behaviour {
public:
    engine::Ref<Button> button;
    float downDelay = 0.0f;

    // For renderers made at run time with `button` set afterwards.
    void AfterRuntimeCreation() { Initialize(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

protected:
    virtual void SetUp() = 0;
    virtual void SetDown() = 0;
    // Fills an empty target from the renderer's own object (first frame).
    virtual void FindTarget() {}
    virtual bool HasTarget() const { return true; }
    virtual void Initialize();
    void Terminate();

private:
    void OnDown();
    void OnUp();
    void StartWaitForDown();
    void ShowUp();
    void ShowDown();

    bool waitForDown = false;
    float waitTimeRemainingBeforeDown = 0.0f;
    engine::Subscription upToken;
    engine::Subscription downToken;
};

} // namespace UniButton
