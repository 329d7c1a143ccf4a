#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        unsigned char c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80)
            return;
    }
}

// Cuts a UTF-8 text to `limit` characters.
std::string Limit(const std::string& text, int limit) {
    if (limit <= 0)
        return text;
    std::size_t count = 0, i = 0;
    for (; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == static_cast<std::size_t>(limit))
            break;
    }
    return text.substr(0, i);
}

} // namespace

InputField::InputField(const InputField& other)
    : Selectable(other), textComponent(other.textComponent), placeholder(other.placeholder),
      characterLimit(other.characterLimit), value(other.value) {}

void InputField::SetText(const std::string& text) {
    Set(text, true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Set(text, false);
}

void InputField::Set(const std::string& text, bool notify) {
    std::string next = Limit(text, characterLimit);
    if (next == value)
        return;
    value = next;
    UpdateLabel();
    if (notify)
        onValueChanged.Invoke(value);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get())
        label->SetText(value);
    if (Graphic* hint = placeholder.get())
        hint->SetEnabled(value.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    if (EventSystem::Current().currentSelectedGameObject() != gameObject())
        EventSystem::Current().SetSelectedGameObject(gameObject());
    focused = true;
}

void InputField::DeactivateInputField() {
    EndEdit();
}

void InputField::EndEdit() {
    if (!focused)
        return;
    focused = false;
    onEndEdit.Invoke(value);
}

void InputField::OnSelect(PointerEventData& eventData) {
    Selectable::OnSelect(eventData);
    if (isActiveAndEnabled() && IsInteractable())
        focused = true;
}

void InputField::OnDeselect(PointerEventData& eventData) {
    EndEdit();
    Selectable::OnDeselect(eventData);
}

void InputField::Update() {
    if (!focused)
        return;
    const std::string& typed = Input::inputString();
    if (typed.empty())
        return;
    std::string next = value;
    bool ended = false;
    for (char c : typed) {
        if (c == '\b') {
            EraseLastCharacter(next);
        } else if (c == '\n' || c == '\r') {
            ended = true;
            break;
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
            next += c;
        }
    }
    if (characterLimit > 0 && CharacterCount(next) > static_cast<std::size_t>(characterLimit))
        next = Limit(next, characterLimit);
    Set(next, true);
    if (ended) {
        EndEdit();
        if (EventSystem* events = EventSystem::Find(); events && events->currentSelectedGameObject() == gameObject())
            events->SetSelectedGameObject(nullptr);
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    EndEdit();
    Selectable::OnDisable();
}

} // namespace engine
