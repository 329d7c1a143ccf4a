#pragma once
// One item of a chooser: its place in the picture list and the mark shown
// while it is the chosen one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace solitaire {

class ChooserItem : public engine::Behaviour {
public:
    int IndexCard = 0;
    engine::Ref<engine::GameObject> BlockCard;
};

} // namespace solitaire
