#pragma once
// Turns touches and mouse buttons inside its zones into the presses, releases
// and cancels of one logical Button, and reports swipes. It takes one finger
// or mouse button at a time, follows it frame by frame and judges at the end
// whether the gesture succeeded (release: a click) or not (cancel). Five
// independent rules (start, usage, end, cancellation, transfer) let one class
// serve taps, holds, swipes, drags and double taps. Positions are screen
// pixels; time is the scaled frame time.
//
// Updated once per frame by the TouchControllerScheduler in priority order,
// or by itself when the scene has none. Finger ids and mouse button indices
// share one number space in the TouchUsageManager.
#include "framework/input/Button.h"
#include "framework/input/TouchZoneBase.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace UniButton {

class TouchButtonController : public engine::Behaviour {
public:
    enum class ETouchStartMode {
        MustTap = 0,
        DontNeedToTap = 1,
        MustTapButDontNeedToOnEnable = 2,
        MustTapButDontNeedToOnStart = 3,
    };
    enum class ETouchUsageMode { UseTouchExclusively = 0, DontUseTouchExclusively = 1, CancelOtherTouchOnRelease = 2 };
    enum class ETouchEndMode { EndOnRelease = 0, EndOnSwipe = 1, EndOnSwipeOrOnRelease = 2, EndOnHold = 3 };
    enum class ETouchCancelationMode {
        CancelWhenReleaseOutOfZone = 0,
        CancelWhenCursorOutOfZone = 1,
        CancelWhenSwiped = 2,
        NeverCancel = 3,
    };
    enum class ETouchTransfertMode { SelectAnOtherValidTouchOnTouchEnd = 0, DontTransfertTouch = 1 };
    enum class ETouchEndType { Release = 0, Swipe = 1, Hold = 2 };
    enum class ETouchInstigator { Mouse = 0, Finger = 1 };

    struct SwipeParameters {
        float minDistance = 5.0f;
    };
    struct HoldParameters {
        float minimumHoldDuration = 0.5f;
        float holdDuration = 0.0f;
        void StartTouch() { holdDuration = 0.0f; }
        void UpdateTouch();
        bool HasHeldLongEnough() const { return holdDuration >= minimumHoldDuration; }
    };
    struct ClickCountRules {
        int numberOfClickNeeded = 1;
        float clickRemanenceDuration = 0.1f;
    };
    struct ClickFilter {
        std::vector<int> mouseButtons{0};
    };
    struct TouchInfos {
        ETouchInstigator touchInstigator = ETouchInstigator::Mouse;
        int touchIndex = -1;
        engine::Vector2 touchPosition;
        engine::Vector2 startTouchPosition;

        void StartTouch(ETouchInstigator instigator, int index, const engine::Vector2& position);
        // False when the finger is gone (or ended) or the mouse button is up.
        bool TryToUpdateTouchPosition();
        int TouchIndex() const { return touchIndex; }
        engine::Vector2 CurrentTouchPosition() const { return touchPosition; }
        engine::Vector2 StartTouchPosition() const { return startTouchPosition; }
        void SetTouchIndex(int index) { touchIndex = index; }
        void SetStartTouchPosition(const engine::Vector2& position) { startTouchPosition = position; }
    };

    // The new swiping state, each time it changes.
    engine::Event<bool> onSwipe;
    // At the end of every controller update.
    engine::Event<> afterUpdate;

    engine::Ref<Button> controlledButton;
    ETouchStartMode touchStartMode = ETouchStartMode::MustTap;
    ETouchUsageMode touchUsageMode = ETouchUsageMode::UseTouchExclusively;
    ETouchEndMode touchEndMode = ETouchEndMode::EndOnRelease;
    ETouchCancelationMode touchCancelationMode = ETouchCancelationMode::CancelWhenReleaseOutOfZone;
    ETouchTransfertMode touchTransfertMode = ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd;
    SwipeParameters swipe;
    HoldParameters hold;
    ClickCountRules clickCountRules;
    ClickFilter clickFilter;
    // Empty included list: the whole screen. A missing (empty or destroyed)
    // entry in either list matches every point.
    std::vector<engine::Ref<TouchZoneBase>> touchZones;
    std::vector<engine::Ref<TouchZoneBase>> touchZonesExcluded;

    const std::string& TouchSortingLayerName() const { return touchSortingLayerName; }
    void SetTouchSortingLayerName(const std::string& value);
    int TouchSortingLayerID() const { return touchSortingLayerID; }
    void SetTouchSortingLayerID(int value);
    int TouchSortingOrder() const { return touchSortingOrder; }
    void SetTouchSortingOrder(int value);

    // The last touch's values stay after it ends; (0, 0) and -1 before the first.
    engine::Vector2 StartTouchPosition() const { return currentTouchInfos.StartTouchPosition(); }
    engine::Vector2 CurrentTouchPosition() const { return currentTouchInfos.CurrentTouchPosition(); }
    int CurrentTouchIndex() const { return currentTouchInfos.TouchIndex(); }
    float TouchDistanceFromStart() const { return (CurrentTouchPosition() - StartTouchPosition()).magnitude(); }
    engine::Vector3 TouchMovementFromStart() const;
    bool IsSwiping() const { return swiping; }
    bool IsTouched() const { return touched; }

    void UpdateController();
    void CancelTouch();
    // Takes that finger or held, listed mouse button at once (no zone, click
    // or exclusivity test) and cancels its other users.
    void ForceStartTouch(int touchIndex, bool forceSwipe);
    void SendSwipeEvent(int touchIndex);
    bool IsInTheTouchZone(const engine::Vector2& touchPosition) const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Candidate {
        ETouchInstigator instigator;
        int index;
        engine::Vector2 position;
    };

    void OnButtonEnable();
    void PressButton();
    void ReleaseButton();
    void CancelButton();
    void UpdateTouch();
    void StartTouch(bool pressButton);
    void EndTouch();
    void TryToStartTheTouch();
    void TryToTouch_NeedATap();
    void TryToTouch_DontNeedATap();
    void TakeAndStartIfEnoughClick(const std::optional<Candidate>& candidate);
    bool StartTouchIfEnoughClick();
    void AddClick();
    bool EnoughClick() const { return numberOfClick >= clickCountRules.numberOfClickNeeded; }
    void ProcessClickCount();
    // A beginning touch (began, gone down) or an ongoing one (moved or
    // stationary, held), in the zone and not used exclusively. Nothing is
    // written: the caller takes it.
    std::optional<Candidate> FindTouch(bool beginning) const;
    bool CanTheTouchBeUsed(int touchIndex) const;
    bool CanTransfertCurrentTouch() const { return touchEndType == ETouchEndType::Release; }
    bool TryToTransfertTouch();
    bool TryToUpdateCurrentTouchPosition();
    bool IsTouchStillValidOnTouched(const engine::Vector2& position);
    bool HasTouchEnded();
    bool IsTouchASuccess(const engine::Vector2& position) const;
    void UpdateSwiping();
    void StartSwipe();
    void StopSwipe();
    void NotifySwipe() { onSwipe.Raise(swiping); }
    void StartUseCurrentTouch(bool exclusively);
    void StopUseCurrentTouch();
    void CancelAllOtherUsedTouches();
    void CancelOtherUsedTouchesWithLesserPriorities();
    void AccordTouchLayerIDToName();
    void AccordTouchLayerNameToID();

    std::string touchSortingLayerName;
    int touchSortingOrder = 0;
    bool touched = false;
    TouchInfos currentTouchInfos;
    int numberOfClick = 0;
    float timeSinceLastClick = 0.0f;
    bool touchHasBeenCanceled = false;
    ETouchEndType touchEndType = ETouchEndType::Release;
    bool buttonEnabled = false;
    bool useCurrentTouch = false;
    bool manageByScheduler = false;
    bool swiping = false;
    int touchSortingLayerID = -1;
};

} // namespace UniButton
