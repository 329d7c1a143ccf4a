/*
 * Implements the on/off switch and passes routines and delayed calls on to the current engine,
 * with this behaviour as their owner. The frame callbacks find out by being called whether a type
 * overrides them: a base version that runs reports itself and is then skipped. Routine and
 * delayed-call functions need a running engine.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/CanvasMarks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::Behaviour() = default;
// Only the switch and the frame-callback choice are copied; the started state, list slots and skip
// bits begin afresh, because they belong to the original's place in the engine.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), enabledFlag(other.enabledFlag), frameCallbacks(other.frameCallbacks) {}
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
    // Setting the same value again does nothing, so the lifecycle is not refreshed twice.
    if (enabledFlag == value)
        return;
    // The flag changes before the refresh, which has to see the new state.
    enabledFlag = value;
    if (GameObject* object = gameObject())
        CanvasMarks::MarkIfUi(object->transform());
    RefreshLifecycle();
}

void Behaviour::Update() {
    NotOverridden(UPDATE_LIST);
}
void Behaviour::FixedUpdate() {
    NotOverridden(FIXED_UPDATE_LIST);
}
void Behaviour::LateUpdate() {
    NotOverridden(LATE_UPDATE_LIST);
}

void Behaviour::NotOverridden(int list) {
    // One bit per list: UPDATE_LIST is 1, so it sets the value 2. The bit is kept even when no
    // engine exists to be told.
    skipCallbacks |= static_cast<std::uint8_t>(1u << list);
    if (Engine::Exists())
        Engine::Current().RefreshCallbacks(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return IsLive();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine.Valid())
        return {};
    // The object has to be active, but the behaviour's own switch is not checked, so a disabled
    // behaviour can still start a routine.
    if (!gameObject() || !gameObject()->activeInHierarchy() || IsDestroyRequested()) {
        LogError(Str("Coroutine couldn't be started because the game object '", gameObject() ? name() : "?",
                     "' is inactive!"));
        return {};
    }
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    Engine::Current().Routines().Stop(handle);
}
void Behaviour::StopAllRoutines() {
    Engine::Current().Routines().StopAll(this);
}

void Behaviour::Invoke(const std::string& invokeName, float seconds, std::function<void()> call) {
    // The rate of -1 stands where InvokeRepeating passes its interval.
    Engine::Current().Invoke(this, invokeName, seconds, -1.0f, std::move(call));
}
void Behaviour::InvokeRepeating(const std::string& invokeName, float seconds, float rate, std::function<void()> call) {
    Engine::Current().Invoke(this, invokeName, seconds, rate, std::move(call));
}
void Behaviour::CancelInvoke(const std::string& invokeName) {
    Engine::Current().CancelInvoke(this, &invokeName);
}
void Behaviour::CancelInvoke() {
    // Null takes the place of the name, since this overload has none to match.
    Engine::Current().CancelInvoke(this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& invokeName) const {
    return Engine::Current().IsInvoking(this, invokeName);
}

} // namespace engine
