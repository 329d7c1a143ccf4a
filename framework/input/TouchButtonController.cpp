/*
 * Turns finger and mouse input into Press, Release and Cancel calls on one controlled button. An
 * update step ages the click count, looks for a touch if none is held, follows the held one and
 * ends it as a success or a cancel. currentTouchInfos names the followed touch: it must be written
 * before StartTouch, which enters its index in the usage table, and must keep that index until
 * StopUseCurrentTouch has run. swiping, touchEndType and touchHasBeenCanceled carry what the
 * following phase found to the ending phase.
 */
#include "framework/input/TouchButtonController.h"

#include "framework/input/TouchControllerScheduler.h"
#include "framework/input/TouchLayer.h"
#include "framework/input/TouchUsageManager.h"
#include "framework/input/TouchUtility.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace UniButton {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {
Vector2 MousePosition() {
    const engine::Vector3 mouse = Input::mousePosition();
    return {mouse.x, mouse.y};
}

// whenEmpty lets one test serve both lists: no zones means the whole screen is accepted, no
// excluded zones means nothing is excluded. A null entry counts as containing the position.
bool IsInList(const std::vector<engine::Ref<TouchZoneBase>>& zones, const Vector2& position, bool whenEmpty) {
    if (zones.empty())
        return whenEmpty;
    for (const engine::Ref<TouchZoneBase>& zone : zones)
        if (!zone || zone->ContainsScreenPoint(position))
            return true;
    return false;
}
} // namespace

// ---- nested records

void TouchButtonController::HoldParameters::UpdateTouch() {
    holdDuration += engine::Time::deltaTime();
}

void TouchButtonController::TouchInfos::StartTouch(ETouchInstigator instigator, int index, const Vector2& position) {
    touchInstigator = instigator;
    touchIndex = index;
    touchPosition = position;
    startTouchPosition = position;
}

// False means the touch is over: the finger is gone, ended or canceled, or the mouse button is up.
// touchPosition then keeps the last position seen while held, and the release is judged by that
// one.
bool TouchButtonController::TouchInfos::TryToUpdateTouchPosition() {
    if (touchInstigator == ETouchInstigator::Finger) {
        engine::Touch touch;
        if (!TouchUtility::TryGetTouchByFingerId(touchIndex, touch) || touch.phase == TouchPhase::Ended ||
            touch.phase == TouchPhase::Canceled)
            return false;
        touchPosition = touch.position;
        return true;
    }
    if (!Input::GetMouseButton(touchIndex))
        return false;
    touchPosition = MousePosition();
    return true;
}

// ---- sorting properties

void TouchButtonController::SetTouchSortingLayerName(const std::string& value) {
    if (value == touchSortingLayerName)
        return;
    // Name and ID are both brought up to date before the scheduler is told, so it never sees a
    // mismatched pair.
    touchSortingLayerName = value;
    touchSortingLayerID = TouchLayer::TouchLayerNameToID(value);
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::SetTouchSortingLayerID(int value) {
    if (value == touchSortingLayerID)
        return;
    touchSortingLayerID = value;
    touchSortingLayerName = TouchLayer::TouchLayerIDToName(value);
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::SetTouchSortingOrder(int value) {
    if (value == touchSortingOrder)
        return;
    touchSortingOrder = value;
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::AccordTouchLayerIDToName() {
    touchSortingLayerID = TouchLayer::TouchLayerNameToID(touchSortingLayerName);
}

void TouchButtonController::AccordTouchLayerNameToID() {
    touchSortingLayerName = TouchLayer::TouchLayerIDToName(touchSortingLayerID);
}

engine::Vector3 TouchButtonController::TouchMovementFromStart() const {
    const Vector2 movement = CurrentTouchPosition() - StartTouchPosition();
    return {movement.x, movement.y, 0.0f};
}

// ---- lifecycle

void TouchButtonController::OnEnable() {
    OnButtonEnable();
}

void TouchButtonController::OnDisable() {
    CancelTouch();
}

void TouchButtonController::Start() {
    // At start the stored name decides and the ID is derived from it, before the scheduler gets to
    // see this controller.
    AccordTouchLayerIDToName();
    manageByScheduler = TouchControllerScheduler::TryToRegister(this);
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToOnStart)
        TakeAndStartIfEnoughClick(FindTouch(false));
}

void TouchButtonController::Update() {
    // A controller accepted by the scheduler must not also step itself, or hold and click times
    // would advance twice a frame.
    if (!manageByScheduler)
        UpdateController();
}

void TouchButtonController::OnDestroy() {
    TouchControllerScheduler::TryToUnregister(this);
}

// ---- update step

void TouchButtonController::UpdateController() {
    const Button* button = controlledButton.get();
    // Without a controlled button the controller counts as enabled. Only a change of state
    // triggers the enable or cancel work, and afterUpdate is raised even while disabled.
    const bool enabledNow = !button || button->enabled();
    if (enabledNow != buttonEnabled) {
        if (enabledNow)
            OnButtonEnable();
        else
            CancelTouch();
    }
    if (buttonEnabled)
        UpdateTouch();
    afterUpdate.Raise();
}

void TouchButtonController::OnButtonEnable() {
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToOnEnable)
        TakeAndStartIfEnoughClick(FindTouch(false));
    buttonEnabled = true;
}

void TouchButtonController::UpdateTouch() {
    ProcessClickCount();
    // Time is added before a new touch is looked for, so a touch taken in this step starts without
    // this frame's delta.
    if (touched)
        hold.UpdateTouch();
    if (!touched) {
        TryToStartTheTouch();
        if (!touched)
            return;
    }
    // This runs before UpdateSwiping, so the end and cancel tests see the swipe state of the
    // previous step. A swipe that begins now can therefore end or cancel the touch in the next
    // step at the earliest.
    const bool goesOn = TryToUpdateCurrentTouchPosition();
    UpdateSwiping();
    if (!goesOn)
        EndTouch();
}

// The clock stops once it reaches the limit. With a duration of 0.5 and frames of 0.25, two steps
// after a click bring it to 0.5 and the third clears the count, before any new click of that step
// is added.
void TouchButtonController::ProcessClickCount() {
    if (timeSinceLastClick >= clickCountRules.clickRemanenceDuration)
        numberOfClick = 0;
    else
        timeSinceLastClick += engine::Time::deltaTime();
}

// ---- starting

void TouchButtonController::TryToStartTheTouch() {
    if (touchStartMode == ETouchStartMode::DontNeedToTap)
        TryToTouch_DontNeedATap();
    else
        TryToTouch_NeedATap();
}

void TouchButtonController::TryToTouch_NeedATap() {
    TakeAndStartIfEnoughClick(FindTouch(true));
}

void TouchButtonController::TryToTouch_DontNeedATap() {
    TakeAndStartIfEnoughClick(FindTouch(false));
}

void TouchButtonController::TakeAndStartIfEnoughClick(const std::optional<Candidate>& candidate) {
    if (!candidate)
        return;
    // The record is written even if the click count is still too low; touched stays false then,
    // and the next candidate overwrites it.
    currentTouchInfos.StartTouch(candidate->instigator, candidate->index, candidate->position);
    StartTouchIfEnoughClick();
}

// Returns the first usable touch, fingers before mouse buttons. With beginning set, only a touch
// or button that went down this frame fits; otherwise one already held does, though a finger still
// in phase Began is passed over.
std::optional<TouchButtonController::Candidate> TouchButtonController::FindTouch(bool beginning) const {
    if (TouchUtility::MultiTouchEnabled())
        for (const engine::Touch& touch : Input::touches()) {
            const bool phaseFits = beginning
                                       ? touch.phase == TouchPhase::Began
                                       : touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
            if (phaseFits && IsInTheTouchZone(touch.position) && CanTheTouchBeUsed(touch.fingerId))
                return Candidate{ETouchInstigator::Finger, touch.fingerId, touch.position};
        }
    for (int button : clickFilter.mouseButtons) {
        const bool buttonFits = beginning ? Input::GetMouseButtonDown(button) : Input::GetMouseButton(button);
        if (!buttonFits)
            continue;
        const Vector2 position = MousePosition();
        if (IsInTheTouchZone(position) && CanTheTouchBeUsed(button))
            return Candidate{ETouchInstigator::Mouse, button, position};
    }
    return std::nullopt;
}

bool TouchButtonController::CanTheTouchBeUsed(int touchIndex) const {
    // Only the index is handed over, be it a finger id or a mouse button number.
    return !TouchUsageManager::IsTouchUsedExclusively(touchIndex);
}

bool TouchButtonController::StartTouchIfEnoughClick() {
    AddClick();
    if (!EnoughClick())
        return false;
    StartTouch(true);
    return true;
}

void TouchButtonController::AddClick() {
    // Each click restarts the clock, so the allowed time runs from click to click and not from the
    // first one.
    ++numberOfClick;
    timeSinceLastClick = 0.0f;
}

void TouchButtonController::StartTouch(bool pressButton) {
    // Takes the index from currentTouchInfos, so the record must already name the new touch.
    // pressButton is false on a transfer, where the button is still held down.
    StartUseCurrentTouch(touchUsageMode == ETouchUsageMode::UseTouchExclusively);
    hold.StartTouch();
    touchHasBeenCanceled = false;
    touched = true;
    if (pressButton)
        PressButton();
}

// ---- following

bool TouchButtonController::TryToUpdateCurrentTouchPosition() {
    if (!currentTouchInfos.TryToUpdateTouchPosition()) {
        touchEndType = ETouchEndType::Release;
        return false;
    }
    if (!IsTouchStillValidOnTouched(currentTouchInfos.CurrentTouchPosition())) {
        // Needed besides touchEndType: with EndOnSwipe a touch canceled by a swipe has end type
        // Swipe and would otherwise pass as a success.
        touchHasBeenCanceled = true;
        return false;
    }
    return !HasTouchEnded();
}

bool TouchButtonController::IsTouchStillValidOnTouched(const Vector2& position) {
    if (touchCancelationMode == ETouchCancelationMode::CancelWhenCursorOutOfZone && !IsInTheTouchZone(position)) {
        touchEndType = ETouchEndType::Release;
        return false;
    }
    if (touchCancelationMode == ETouchCancelationMode::CancelWhenSwiped && swiping) {
        touchEndType = ETouchEndType::Swipe;
        return false;
    }
    return true;
}

// Handles only ends that happen while the finger or button is still down; a plain release was
// already caught when the position update failed.
bool TouchButtonController::HasTouchEnded() {
    if ((touchEndMode == ETouchEndMode::EndOnSwipe || touchEndMode == ETouchEndMode::EndOnSwipeOrOnRelease) &&
        swiping) {
        touchEndType = ETouchEndType::Swipe;
        return true;
    }
    if (touchEndMode == ETouchEndMode::EndOnHold && hold.HasHeldLongEnough()) {
        touchEndType = ETouchEndType::Hold;
        return true;
    }
    return false;
}

void TouchButtonController::UpdateSwiping() {
    const float minDistance = swipe.minDistance;
    // Comparing squares saves the root, and the limit itself counts as a swipe: with minDistance
    // 10, a move of (6, 8) gives 36 + 64 = 100 and qualifies. Moving back inside the distance
    // stops the swipe again.
    const bool isSwipe =
        touched && (currentTouchInfos.CurrentTouchPosition() - currentTouchInfos.StartTouchPosition()).sqrMagnitude() >=
                       minDistance * minDistance;
    if (isSwipe)
        StartSwipe();
    else
        StopSwipe();
}

void TouchButtonController::StartSwipe() {
    // The guard makes NotifySwipe fire on a change of state only, although UpdateSwiping calls
    // this in each step while the swipe lasts.
    if (swiping)
        return;
    swiping = true;
    NotifySwipe();
}

void TouchButtonController::StopSwipe() {
    if (!swiping)
        return;
    swiping = false;
    NotifySwipe();
}

// ---- ending

void TouchButtonController::EndTouch() {
    // The index must be given up first, while the record still names the old touch, because a
    // transfer overwrites the record.
    StopUseCurrentTouch();
    touched = false;
    if (touchTransfertMode == ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd && CanTransfertCurrentTouch() &&
        TryToTransfertTouch())
        return;
    // The cancel flag is checked before the end mode, so a canceled touch never releases the
    // button.
    if (touchHasBeenCanceled || !IsTouchASuccess(currentTouchInfos.CurrentTouchPosition())) {
        CancelButton();
    } else {
        // The others are canceled before this button is released. The index is still in the record
        // even though this controller no longer uses it.
        if (touchUsageMode == ETouchUsageMode::CancelOtherTouchOnRelease)
            CancelOtherUsedTouchesWithLesserPriorities();
        ReleaseButton();
    }
    StopSwipe();
}

// The record is written only when the other touch really takes over, and the
// button, still pressed, is left alone (a toggle would switch off).
bool TouchButtonController::TryToTransfertTouch() {
    const std::optional<Candidate> candidate = FindTouch(false);
    if (!candidate)
        return false;
    // Taking over counts as a click and must satisfy the same click rule as a tap; if it does not,
    // EndTouch goes on to finish the old touch.
    AddClick();
    if (!EnoughClick())
        return false;
    currentTouchInfos.StartTouch(candidate->instigator, candidate->index, candidate->position);
    StartTouch(false);
    return true;
}

// Compares how the touch ended with how it should end: with EndOnHold, letting go early leaves
// type Release and fails. In the two modes that accept a release, only leaving the zone under
// CancelWhenReleaseOutOfZone fails.
bool TouchButtonController::IsTouchASuccess(const Vector2& position) const {
    switch (touchEndMode) {
    case ETouchEndMode::EndOnRelease:
    case ETouchEndMode::EndOnSwipeOrOnRelease:
        return !(touchCancelationMode == ETouchCancelationMode::CancelWhenReleaseOutOfZone &&
                 !IsInTheTouchZone(position));
    case ETouchEndMode::EndOnSwipe:
        return touchEndType == ETouchEndType::Swipe;
    case ETouchEndMode::EndOnHold:
        return touchEndType == ETouchEndType::Hold;
    }
    return false;
}

// Resets the whole state and calls Cancel on the button even if no touch was held. As
// buttonEnabled is cleared, the next UpdateController runs OnButtonEnable if the button is
// enabled.
void TouchButtonController::CancelTouch() {
    StopUseCurrentTouch();
    touched = false;
    CancelButton();
    StopSwipe();
    numberOfClick = 0;
    timeSinceLastClick = 0.0f;
    buttonEnabled = false;
}

void TouchButtonController::ForceStartTouch(int touchIndex, bool forceSwipe) {
    // Any touch in progress is dropped first, even if touchIndex then turns out not to be held and
    // nothing starts.
    CancelTouch();
    std::optional<Candidate> candidate;
    engine::Touch touch;
    // A live finger with this id wins; otherwise the index is read as a mouse button, which must
    // be held and listed in clickFilter. Zones, click count and exclusive use are not checked
    // here.
    if (TouchUtility::MultiTouchEnabled() && TouchUtility::TryGetTouchByFingerId(touchIndex, touch) &&
        touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
        candidate = Candidate{ETouchInstigator::Finger, touchIndex, touch.position};
    } else if (Input::GetMouseButton(touchIndex) &&
               std::find(clickFilter.mouseButtons.begin(), clickFilter.mouseButtons.end(), touchIndex) !=
                   clickFilter.mouseButtons.end()) {
        candidate = Candidate{ETouchInstigator::Mouse, touchIndex, MousePosition()};
    }
    if (!candidate)
        return;
    currentTouchInfos.StartTouch(candidate->instigator, candidate->index, candidate->position);
    // Relies on the record written just above, since the index to clear is read from it.
    CancelAllOtherUsedTouches();
    StartTouch(true);
    if (forceSwipe)
        StartSwipe();
}

void TouchButtonController::SendSwipeEvent(int touchIndex) {
    currentTouchInfos.SetTouchIndex(touchIndex);
    NotifySwipe();
}

bool TouchButtonController::IsInTheTouchZone(const Vector2& touchPosition) const {
    // Exclusion wins where the two lists overlap.
    return IsInList(touchZones, touchPosition, true) && !IsInList(touchZonesExcluded, touchPosition, false);
}

// ---- usage table

void TouchButtonController::StartUseCurrentTouch(bool exclusively) {
    TouchUsageManager::StartUseTouch(currentTouchInfos.TouchIndex(), this, exclusively);
    useCurrentTouch = true;
}

void TouchButtonController::StopUseCurrentTouch() {
    // The flag pairs each stop with an earlier start, so EndTouch and CancelTouch can both call
    // this without a second StopUseTouch.
    if (!useCurrentTouch)
        return;
    TouchUsageManager::StopUseTouch(currentTouchInfos.TouchIndex(), this);
    useCurrentTouch = false;
}

void TouchButtonController::CancelAllOtherUsedTouches() {
    TouchUsageManager::CancelOtherUsedTouches(currentTouchInfos.TouchIndex(), this, false);
}

void TouchButtonController::CancelOtherUsedTouchesWithLesserPriorities() {
    TouchUsageManager::CancelOtherUsedTouches(currentTouchInfos.TouchIndex(), this, true);
}

// ---- the controlled button

void TouchButtonController::PressButton() {
    if (Button* button = controlledButton.get())
        button->Press();
}

void TouchButtonController::ReleaseButton() {
    if (Button* button = controlledButton.get())
        button->Release();
}

void TouchButtonController::CancelButton() {
    if (Button* button = controlledButton.get())
        button->Cancel();
}

} // namespace UniButton
