/*
 * Subscribes to the click event of the button found beside it at Awake and logs each click.
 */
#include "framework/input/uniButton_Debug_OnClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace UniButton {

void uniButton_Debug_OnClick::Awake() {
    button = GetComponent<Button>();
    if (Button* own = button.get())
        token = own->onClick.Subscribe([this] { OnEvent(); });
}

void uniButton_Debug_OnClick::OnEvent() {
    std::string type = TypeName();
    // Keeps what follows the last "::", so A::B::C is logged as C; an unqualified name stays
    // whole.
    if (const auto colons = type.rfind("::"); colons != std::string::npos)
        type = type.substr(colons + 2);
    engine::Log(engine::Str("On Click : ", name(), " (", type, ")"));
}

} // namespace UniButton
