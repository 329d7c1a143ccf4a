#pragma once
// The vignette: in themes with the victory colour animation, a won level
// fades the overlay to half opacity.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/lib/Easing.h"
#include "engine/ui/CanvasGroup.h"

namespace maze_paint {

class VignetteCanvas : public engine::Behaviour {
public:
    float EndAlpha = 0.5f;
    engine::Ease easeType = engine::Ease::InCirc;
    float fadeTime = 1.0f;
    engine::Ref<engine::CanvasGroup> alpha;

    void Start() override;
    void StartFade(bool res);

private:
    engine::Subscription levelEndSubscription;
};

} // namespace maze_paint
