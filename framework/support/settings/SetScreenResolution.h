#pragma once
// Renders at a fraction of the screen's size: on creation it asks the engine
// for percent x the current width and height (kept full-screen state). The
// resolution is not restored when it goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace UniApplication {

class SetScreenResolution : public engine::Behaviour {
public:
    SetScreenResolution() { SetReceivesFrameCallbacks(false); }

    float percent = 0.75f;
    float appleTvPercent = 1.0f;

    static SetScreenResolution* Instance() { return instance.get(); }
    float Percent() const { return percent; }
    // 1 before the change; then the screen height over the height before it.
    float EffectiveScreenScaleDown() const;

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<SetScreenResolution> instance;
    float oldScreenHeight = 0.0f;
    bool screenResolutionChanged = false;
};

} // namespace UniApplication
