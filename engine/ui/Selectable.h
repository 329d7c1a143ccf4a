#pragma once
// Base of the controls (Button, Toggle, Slider, Scrollbar, InputField): an
// interactable switch (combined with the canvas groups above), a state from
// the pointer (normal, highlighted, pressed, selected, disabled) and the
// look of each state: a colour tint on the target graphic (faded), or an
// animator trigger.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
        Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
        Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
        Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };
    struct AnimationTriggers {
        std::string normalTrigger = "Normal";
        std::string highlightedTrigger = "Highlighted";
        std::string pressedTrigger = "Pressed";
        std::string selectedTrigger = "Selected";
        std::string disabledTrigger = "Disabled";
    };

    Selectable() = default;
    // A copy starts with no pointer state.
    Selectable(const Selectable& other);

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    AnimationTriggers animationTriggers;
    // The graphic the tint goes to; the graphic on the same object when
    // left empty.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactableFlag; }
    void SetInteractable(bool value);
    // The own switch and every canvas group above allow interaction.
    bool IsInteractable() const;
    // The target graphic as an image, or null.
    Image* image() const;
    SelectionState currentSelectionState() const;
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows interactable changes of the canvas groups.
    void LateUpdate() override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;

private:
    // What the canvas groups on this object and above it allow, from the
    // groups found at the last structure change (found again after one).
    bool GroupsAllowInteraction() const;
    void FindGroups() const;

    struct FoundGroup {
        Ref<CanvasGroup> group;
        bool lastOnItsObject = false;
    };
    // Every group along the chain, enabled or not: enabling, a flag or an
    // ignoreParentGroups change is read each time, not found again.
    mutable std::vector<FoundGroup> groups;
    mutable std::uint64_t groupsStamp = 0;
    bool interactableFlag = true;
    SelectionState shownState = SelectionState::Normal;
    bool stateShown = false;
};

} // namespace engine
