/*
 * Keeps one volume and one pause flag for the whole process; a new volume is clamped to 0 to 1,
 * and NaN leaves the old one.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float listenerVolume = 1.0f;
bool listenerPaused = false;
} // namespace

float AudioListener::volume() {
    return listenerVolume;
}
void AudioListener::SetVolume(float value) {
    if (!std::isnan(value))
        listenerVolume = std::clamp(value, 0.0f, 1.0f);
}
bool AudioListener::pause() {
    return listenerPaused;
}
void AudioListener::SetPause(bool value) {
    listenerPaused = value;
}

} // namespace engine
