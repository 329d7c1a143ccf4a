#include "games/bottle_flip/ui/TextUrl.h"

#include "hub/HubServices.h"

#include "engine/ui/Text.h"

namespace bottle_flip {

void TextUrl::Awake() {
    label = GetComponent<engine::Text>();
}

void TextUrl::OnPointerClick(engine::PointerEventData&) {
    // The hub's link opener refuses anything but web and store addresses.
    if (label)
        hub::OpenLink(label->text());
}

} // namespace bottle_flip
