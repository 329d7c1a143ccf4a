/*
 * Binds a handler to the button on its own object; a click reads the first child's text at that
 * moment, trims it and hands it to the URL opener. A missing child, a child without text or a
 * blank label opens nothing.
 */
#include "games/taxi/shell/URLButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace taxi {

namespace {

std::string Trimmed(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    // Text of nothing but whitespace ends here, before npos can enter the length sum below. For
    // two spaces, "abc" and a newline, first is 2 and last is 4, so the length is 4 - 2 + 1 = 3.
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

void URLButton::Awake() {
    thisButton = gameObject()->GetComponent<engine::Button>();
    // Bound once, at creation, so re-enabling the label adds no second opening.
    if (engine::Button* button = thisButton.get()) {
        engine::Ref<URLButton> self = this;
        button->onClick.AddPersistentListener([self] {
            if (self)
                self->Open();
        });
    }
}

void URLButton::Open() {
    engine::Transform* own = transform();
    if (own->childCount() == 0)
        return;
    if (auto* label = own->GetChild(0)->gameObject()->GetComponent<engine::Text>()) {
        const std::string address = Trimmed(label->text());
        if (!address.empty())
            engine::UrlOpener::OpenURL(address);
    }
}

} // namespace taxi
