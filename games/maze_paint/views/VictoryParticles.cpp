/*
 * Runs the effects of a won level and, where the theme asks for it, a colour fade on the shared
 * wall material. OnLevelEnd starts the effects and may call FadeShader, whose tween changes only
 * _actualColor. Update copies that colour to the material while _isAnimatingColor is set, and the
 * tween's completion makes the last copy and clears the flag.
 */
#include "games/maze_paint/views/VictoryParticles.h"

#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/feedback/HapticFeedbackHelper.h"
#include "games/maze_paint/feedback/MazeSounds.h"
#include "games/maze_paint/themes/ThemeMaterials.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "engine/lib/Tween.h"

namespace maze_paint {

void VictoryParticles::Start() {
    if (WorldManager::HasInstance())
        levelEndSubscription =
            WorldManager::GetInstance()->OnLevelEndEvent.Subscribe([this](bool victory) { OnLevelEnd(victory); });
    if (ThemeMaterials::HasInstance())
        worldColorManager = ThemeMaterials::GetInstance();
}

void VictoryParticles::OnLevelEnd(bool victory) {
    if (!victory)
        return;
    MazeSounds::Play(MazeSounds::Victory);
    HapticFeedbackHelper::DoHeavy();
    std::shared_ptr<ThemeData> theme =
        DataManager::HasInstance() ? DataManager::GetInstance()->CurrentTheme() : nullptr;
    // The sound and the haptic pulse need no theme, so they have already played; everything below
    // depends on its settings.
    if (!theme)
        return;
    if (theme->UseDefaultVictoryParticles)
        for (const auto& particles : defaultVictoryParticles)
            if (particles)
                particles->SetActive(true);
    // These effects come on top of the default particles, so a theme can use both.
    for (const engine::Prefab& effect : theme->victoryEffectTemplates)
        if (effect)
            engine::Instantiate(effect)->SetActive(true);
    if (theme->VictoryColorAnimation)
        FadeShader();
}

void VictoryParticles::FadeShader() {
    if (!worldColorManager || !worldColorManager->BlockTileMaterialLight)
        return;
    _isAnimatingColor = true;
    // The fade starts from the wall's present colour. This must be read before the tween is
    // created, because the tween's getter returns _actualColor.
    _actualColor = worldColorManager->BlockTileMaterialLight->GetColor("_Color");
    // Without a colour scheme, endColor keeps the value it already had and the fade goes there.
    if (auto scheme = worldColorManager->ColorScheme())
        endColor = scheme->backgroundColor;
    engine::Ref<VictoryParticles> self = this;
    // The callbacks hold a Ref and test it, so a tween that outlasts this object does not write to
    // it.
    engine::Tween::To([self] { return self ? self->_actualColor : engine::Color(); },
                      [self](engine::Color c) {
                          if (self)
                              self->_actualColor = c;
                      },
                      endColor, fadeTime)
        .SetEase(easeType)
        .SetTarget(this)
        .OnComplete([self] {
            if (!self)
                return;
            // Update stops copying once the flag is cleared, so the final colour has to reach the
            // material first.
            self->UpdateColor();
            self->_isAnimatingColor = false;
        });
}

void VictoryParticles::Update() {
    if (_isAnimatingColor)
        UpdateColor();
}

void VictoryParticles::UpdateColor() {
    // The material is shared, so this one write recolours every renderer that uses it.
    if (worldColorManager && worldColorManager->BlockTileMaterialLight)
        worldColorManager->BlockTileMaterialLight->SetColor("_Color", _actualColor);
}

} // namespace maze_paint
