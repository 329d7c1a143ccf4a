#pragma once
// A mask in the shape of its sprite: sprite renderers whose maskInteraction
// is VisibleInsideMask draw only where an enabled mask covers the screen
// (the screen rectangle around the mask's sprite; with several masks, around
// all of them). With no enabled mask such sprites are not drawn.
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

class RenderContext;

class SpriteMask : public Behaviour {
public:
    SpriteMask() { SetReceivesFrameCallbacks(false); }
    SpriteMask(const SpriteMask& other) : Behaviour(other), sprite(other.sprite) { SetReceivesFrameCallbacks(false); }

    std::shared_ptr<Sprite> sprite;

    void OnEnable() override;
    void OnDisable() override;
    // The pixel rectangle the mask covers in this view; false when it has no sprite.
    bool ScreenRect(const RenderContext& context, Rect& out) const;
    // The rectangle around every enabled mask; false when there is none.
    static bool CoveredRect(const RenderContext& context, Rect& out);
};

} // namespace engine
