/*
 * Moves rpm up or down each frame by the pedal flag, then passes it, cut to a whole number, and
 * the pitch to the engine sound.
 */
#include "games/taxi/shell/CarEngineSimulator.h"

#include "engine/audio/EngineSound.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace taxi {

void CarEngineSimulator::Start() {
    rpm = idle;
}

void CarEngineSimulator::Step(float deltaTime) {
    // Lerp by deltaTime makes the speeds revolutions per second: with the defaults, 900 becomes
    // 920 after 0.02 seconds. The limit is tested before the step, so rpm can end up to one step
    // past it.
    if (gasPedalPressing && rpm <= maxRPM)
        rpm = engine::Mathf::Lerp(rpm, rpm + accelerationSpeed * accelerationValue, deltaTime);
    else if (!gasPedalPressing && rpm > idle)
        rpm = engine::Mathf::Lerp(rpm, rpm - decelerationSpeed * accelerationValue, deltaTime);
}

void CarEngineSimulator::Update() {
    Step(engine::Time::deltaTime());
    if (engine::EngineSound* sound = engineSound.get()) {
        const int revolutions = static_cast<int>(rpm);
        if (sound->engineCurrentRPM != revolutions)
            sound->engineCurrentRPM = revolutions;
        if (sound->pitchMultiplier != pitchValue)
            sound->pitchMultiplier = pitchValue;
    }
}

} // namespace taxi
