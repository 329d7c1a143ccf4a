/*
 * Splits the buttons into a base that owns scale, overlay and pulse, and two subclasses that
 * supply the conditions. Update decides when to pulse, and AcceptsPointer decides whether a press
 * shows.
 */
#pragma once
// The garage's two controls: the random unlock (1000 cash, pulsing when it
// can be paid) and the cash video, which only animates.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <string>

namespace engine {
class Image;
}

namespace taxi {

class GarageControl;

// What both controls share: appearing, disappearing and the press feedback.
class GarageControlButton : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    // The resting scale that every animation returns to. Change this, not the transform, to resize
    // a button.
    float InitialScale = 1.0f;
    bool hasCash = false;
    // True while a pulse exists, even a paused one; it prevents a second sequence under the same
    // id.
    bool animationSet = false;
    engine::Ref<engine::Image> OverlayImage;
    bool stopClickActivity = false;
    engine::Ref<GarageControl> Garage;
    // Set while the button shrinks away, so that no new pulse starts; OnEnable clears it.
    bool disabling = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void DisableTheButton();

protected:
    // The id must differ between subclasses, because killing or pausing by id affects every tween
    // that carries it.
    explicit GarageControlButton(std::string pulseId) : pulse(std::move(pulseId)) {}
    virtual bool AcceptsPointer() const = 0;
    void Dim(float alpha);
    void StartPulse();
    void StopPulse();
    std::string pulse;
};

class RandomUnlockButtonControl : public GarageControlButton {
public:
    static inline const std::string PULSE = "RBAnimation";
    RandomUnlockButtonControl() : GarageControlButton(PULSE) {}
    void Update() override;
    void OnButtonPressed();

protected:
    // Without enough cash, or during an unlock, the button gives no press feedback.
    bool AcceptsPointer() const override { return hasCash && !stopClickActivity; }
};

class RewardedVideoButtonControl : public GarageControlButton {
public:
    static inline const std::string PULSE = "RVBAnimation";
    bool hasRewardedVideo = false;
    bool rewardedVideoCheckingCalled = false;
    RewardedVideoButtonControl() : GarageControlButton(PULSE) {}
    void OnEnable() override;
    void Update() override;
    // Requests nothing.
    void OnButtonPressed() {}

protected:
    bool AcceptsPointer() const override { return hasRewardedVideo; }
};

} // namespace taxi
