#pragma once
// The ears of the scene. Its volume and pause switches are process-wide, as
// the games expect: muting in one game stays muted in the next scene.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    AudioListener() { SetReceivesFrameCallbacks(false); }
    AudioListener(const AudioListener& other) : Behaviour(other) { SetReceivesFrameCallbacks(false); }

    // 0 to 1, applied to everything mixed.
    static float volume();
    static void SetVolume(float value);
    // While set, no source moves on (each stays playing, silent).
    static bool pause();
    static void SetPause(bool value);
};

} // namespace engine
