#pragma once
// The praise for a long combo: "COOL!" for three in a row and up the list,
// past its end "x<n + 1> OMG!".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class Text;
} // namespace engine

namespace maze_paint {

class UPerfect : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> messageText;
    std::vector<std::string> Messages{"COOL!", "GREAT!", "WOW!", "NICE!", "AMAZING!", "FANTASTIC!"};
    std::string OutOfRangeMessage = "OMG!";
    std::shared_ptr<engine::AudioClip> comboPerformedSound;

    UPerfect() { SetReceivesFrameCallbacks(false); }

    void OnArrowEvent(int arrowNum) { OnPerfect(arrowNum); }
    void OnPerfect(int arrowCount);
};

} // namespace maze_paint
