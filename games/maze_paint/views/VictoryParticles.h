#pragma once
// The finish of a won level: the victory sound, the heavy pulse, the
// confetti, and in themes with the victory colour animation the walls fading
// into the background colour.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/lib/Easing.h"

#include <vector>

namespace maze_paint {

class ThemeMaterials;

class VictoryParticles : public engine::Behaviour {
public:
    engine::Color endColor;
    engine::Ease easeType = engine::Ease::InCirc;
    float fadeTime = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> defaultVictoryParticles;

    void Start() override;
    void Update() override;
    void OnLevelEnd(bool victory);
    void FadeShader();
    void UpdateColor();
    bool IsAnimatingColor() const { return _isAnimatingColor; }

private:
    engine::Color _actualColor;
    bool _isAnimatingColor = false;
    engine::Ref<ThemeMaterials> worldColorManager;
    engine::Subscription levelEndSubscription;
};

} // namespace maze_paint
