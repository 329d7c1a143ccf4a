#pragma once
// A one-line text entry. Selecting it (a press on it) gives it the keyboard:
// the typed text of each frame is appended ('\b' deletes the last
// character), Return ends the edit, and so does selecting something else;
// onEndEdit is raised with the text then. onValueChanged follows every change.
// The text shows in textComponent; the placeholder shows while it is empty.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Text;

class InputField : public Selectable {
public:
    InputField() = default;
    // A copy is not focused.
    InputField(const InputField& other);

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // Characters (not bytes); 0 for no limit.
    int characterLimit = 0;
    ControlEvent<std::string> onValueChanged;
    ControlEvent<std::string> onEndEdit;

    const std::string& text() const { return value; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(const std::string& text, bool notify);
    void UpdateLabel();
    void EndEdit();

    std::string value;
    bool focused = false;
};

} // namespace engine
