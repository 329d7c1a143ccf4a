/*
 * Works out which look a control should have from its own switch, the canvas groups above it and
 * the pointer and selection flags, then applies that look. The event handlers only change a flag
 * or the selection and call EvaluateAndTransition, which compares the new state with the one last
 * shown and hands a change to DoStateTransition. LateUpdate runs the same evaluation, because a
 * group can change without an event reaching this object. The groups found along the parent chain
 * are cached until the structure stamp changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IAnimationTriggerTarget.h"
#include "engine/ui/Image.h"

namespace engine {

// Members not listed take their in-class defaults: the group cache is empty and stateShown is
// false, so the first evaluation of a copy applies its look. A new setting has to be added here by
// hand, or copies lose it.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other), IPointerDownHandler(other), IPointerUpHandler(other), IPointerEnterHandler(other),
      IPointerExitHandler(other), ISelectHandler(other), IDeselectHandler(other), transition(other.transition),
      colors(other.colors), animationTriggers(other.animationTriggers), targetGraphic(other.targetGraphic),
      interactableFlag(other.interactableFlag) {}

void Selectable::SetInteractable(bool value) {
    if (interactableFlag == value)
        return;
    interactableFlag = value;
    // The flag is already off here, so any state evaluated while the selection is being cleared
    // comes out as Disabled.
    if (!value) {
        if (EventSystem* events = EventSystem::Find(); events && events->currentSelectedGameObject() == gameObject())
            events->SetSelectedGameObject(nullptr);
    }
    if (IsLive())
        EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return interactableFlag && GroupsAllowInteraction();
}

bool Selectable::GroupsAllowInteraction() const {
    if (!FrameCachesEnabled())
        return CanvasGroup::InteractableFor(*gameObject());
    if (groupsStamp != GameObject::StructureStamp())
        FindGroups();
    // As CanvasGroup::InteractableFor: live groups from the object upwards,
    // ending after an object with a group that ignores its parents.
    bool stop = false;
    // Relies on the order FindGroups stores: this object's groups first, then each parent's.
    for (const FoundGroup& found : groups) {
        if (const CanvasGroup* group = found.group.get();
            group && group->isActiveAndEnabled() && !group->IsDestroyRequested()) {
            if (!group->interactable())
                return false;
            stop = stop || group->ignoreParentGroups();
        }
        // Tested outside the live-group check, so a disabled or destroyed last group still ends
        // the walk. With an ignoring group A and a second group B on one object, B is still asked
        // before the parents are skipped.
        if (stop && found.lastOnItsObject)
            return true;
    }
    return true;
}

// Walks from this object to the root. Groups A and B here and C on the parent are stored as A
// (false), B (true), C (true), the flag marking where one object's groups end.
void Selectable::FindGroups() const {
    groups.clear();
    for (const Transform* t = transform(); t; t = t->parent()) {
        const std::size_t before = groups.size();
        for (const auto& component : t->gameObject()->Components())
            if (ComponentKinds::Of(*component) & ComponentKinds::CANVAS_GROUP)
                groups.push_back({Ref<CanvasGroup>(static_cast<CanvasGroup*>(component.get())), false});
        if (groups.size() > before)
            groups.back().lastOnItsObject = true;
    }
    groupsStamp = GameObject::StructureStamp();
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic.get());
}

// The order of the tests is the priority. A control that is held, selected and hovered is Pressed;
// after the release it is Selected, and Highlighted shows only without a selection.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (isPointerDown)
        return SelectionState::Pressed;
    if (hasSelection)
        return SelectionState::Selected;
    if (isPointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (!IsLive())
        return;
    EventSystem::Current().SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    if (IsInteractable())
        EventSystem::Current().SetSelectedGameObject(gameObject(), eventData);
    // Recorded even when the control is not interactable. Disabled hides it, and if interaction is
    // allowed again during the hold the state becomes Pressed.
    isPointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    isPointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(PointerEventData&) {
    hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(PointerEventData&) {
    hasSelection = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    isPointerInside = isPointerDown = hasSelection = false;
    // Forgets the shown state, so the next evaluation applies a look even if the state is the same
    // as before.
    stateShown = false;
    if (transition == Transition::ColorTint) {
        if (Graphic* graphic = targetGraphic.get())
            graphic->CrossFadeColor(Color::white(), 0.0f, true, true);
    } else {
        // Called directly, because EvaluateAndTransition does nothing on an object that is not
        // live.
        DoStateTransition(SelectionState::Normal, true);
    }
}

void Selectable::LateUpdate() {
    // When nothing has changed this costs only the state calculation; no fade is restarted and no
    // trigger is set again.
    EvaluateAndTransition();
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsLive())
        return;
    SelectionState state = currentSelectionState();
    // An instant call applies the look again even for an unchanged state. Otherwise new colors or
    // triggers are not seen until the state changes.
    if (stateShown && state == shownState && !instant)
        return;
    shownState = state;
    stateShown = true;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition) {
    case Transition::None:
        return;
    case Transition::ColorTint: {
        // Looks again when the reference is empty, which covers a graphic added after Awake.
        if (!targetGraphic)
            targetGraphic = GetComponent<Graphic>();
        Graphic* graphic = targetGraphic.get();
        if (!graphic)
            return;
        Color tint = colors.normalColor;
        switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
        }
        graphic->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
        return;
    }
    case Transition::Animation: {
        // Indexed by the SelectionState value, so the order must match the enum: Pressed is 2 and
        // picks pressedTrigger.
        const std::string* names[] = {&animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
                                      &animationTriggers.pressedTrigger, &animationTriggers.selectedTrigger,
                                      &animationTriggers.disabledTrigger};
        for (const auto& component : gameObject()->Components()) {
            auto* target = dynamic_cast<IAnimationTriggerTarget*>(component.get());
            if (!target)
                continue;
            // Clears the triggers of the other states first, so one still pending cannot fire
            // after the new one. Resetting before setting also lets two states share a name.
            for (const std::string* name : names)
                target->ResetTrigger(*name);
            target->SetTrigger(*names[static_cast<int>(state)]);
        }
        return;
    }
    }
}

} // namespace engine
