#pragma once
// A car engine synthesiser: while enabled it plays a generated engine loop
// on its object's audio source (added when missing), pitched by the current
// revolutions (an integer rpm) and a pitch multiplier, and a little louder
// as the revolutions rise. Disabled, it stops the loop.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class AudioClip;
class AudioSource;

class EngineSound : public Behaviour {
public:
    // The revolutions at which the loop plays at its recorded pitch.
    static constexpr int REFERENCE_RPM = 2000;

    int engineCurrentRPM = 900;
    float pitchMultiplier = 1.0f;
    float minPitch = 0.3f;
    float maxPitch = 3.0f;
    // Volume at idle and at maxRPM.
    float idleVolume = 0.25f;
    float fullVolume = 0.6f;
    int idleRPM = 900;
    int maxRPM = 7000;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The pitch and volume for the current settings.
    float Pitch() const;
    float Volume() const;
    AudioSource* source() const { return output.get(); }

    // The generated loop, shared by every engine sound.
    static std::shared_ptr<AudioClip> EngineLoop();

private:
    void Apply();
    Ref<AudioSource> output;
};

} // namespace engine
