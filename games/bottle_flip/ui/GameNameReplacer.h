#pragma once
// Writes the application's product name into a text in place of `parameter`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace bottle_flip {

class GameNameReplacer : public engine::Behaviour {
public:
    GameNameReplacer() { SetReceivesFrameCallbacks(false); }
    engine::Ref<engine::Text> target;
    std::string parameter;
    void Awake() override;
    static std::string Replace(std::string text, const std::string& parameter, const std::string& name);
};

} // namespace bottle_flip
