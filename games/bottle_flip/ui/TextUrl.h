#pragma once
// A text that opens the address it shows when pressed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Text;
}

namespace bottle_flip {

class TextUrl : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    TextUrl() { SetReceivesFrameCallbacks(false); }
    engine::Ref<engine::Text> label;
    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

} // namespace bottle_flip
