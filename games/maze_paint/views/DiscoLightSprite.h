#pragma once
// A disco light: when it starts, its sprite takes `startColor` and fades to
// `targetColor` over `fadeTime` seconds, once.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/lib/Easing.h"
#include "engine/render/SpriteRenderer.h"

namespace maze_paint {

class DiscoLightSprite : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float fadeTime = 1.0f;
    engine::Ease easeType = engine::Ease::InCirc;
    engine::Color startColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color targetColor{1.0f, 1.0f, 1.0f, 1.0f};

    DiscoLightSprite() = default;
    DiscoLightSprite(const DiscoLightSprite& other)
        : Behaviour(other), spriteRenderer(other.spriteRenderer), fadeTime(other.fadeTime), easeType(other.easeType),
          startColor(other.startColor), targetColor(other.targetColor) {}

    void Start() override;
};

} // namespace maze_paint
