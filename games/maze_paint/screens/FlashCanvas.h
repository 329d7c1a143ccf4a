#pragma once
// A full-screen flash for a fever hit: the group jumps to StartAlpha and
// fades out.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/lib/Easing.h"

namespace engine {
class CanvasGroup;
}

namespace maze_paint {

class FlashCanvas : public engine::Behaviour {
public:
    float StartAlpha = 0.5f;
    engine::Ease easeType = engine::Ease::InCirc;
    float fadeTime = 1.0f;
    engine::Ref<engine::CanvasGroup> alpha;

    FlashCanvas() { SetReceivesFrameCallbacks(false); }

    void OnFeverFire();
};

} // namespace maze_paint
