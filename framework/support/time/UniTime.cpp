/*
 * The static calls go through GetOrCreateInstance to one component, whose name stack decides the
 * pause: any entry means paused. PushOrPop edits the stack and ReportPauseChange passes the result
 * to the engine's time scale and the onPause listeners. Update computes the delta that DeltaTime
 * hands out while the engine's own is 0.
 */
#include "framework/support/time/UniTime.h"

#include "framework/support/building/ComponentBuilderUtility.h"

#include "engine/core/Application.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace UniTime {

const std::string UniTime::mc_oDefaultPauseName;
engine::Event<bool> UniTime::onPause;
engine::Ref<UniTime> UniTime::ms_oInstance;
bool UniTime::ms_bApplicationEnd = false;

UniTime* UniTime::GetOrCreateInstance() {
    if (ms_oInstance)
        return ms_oInstance.get();
    // Callers must cope with null here; the queries then answer not paused and Pause does nothing.
    if (ms_bApplicationEnd || !engine::Engine::Exists())
        return nullptr;
    UniTime* built = UniEditor::ComponentBuilderUtility::BuildComponent<UniTime>();
    // Inside a scene build Awake waits; register now so a second call in the
    // same build finds this one.
    if (!ms_oInstance)
        ms_oInstance = built;
    return built;
}

float UniTime::DeltaTime() {
    const float engineDelta = engine::Time::deltaTime();
    if (engineDelta != 0.0f)
        return engineDelta;
    UniTime* instance = GetOrCreateInstance();
    return instance ? instance->deltaTime : engineDelta;
}

bool UniTime::Paused() {
    // Returning early keeps a mere query outside play from building the component.
    if (!engine::Application::isPlaying())
        return false;
    UniTime* instance = GetOrCreateInstance();
    return instance && instance->paused;
}

void UniTime::SetPaused(bool value) {
    Pause(mc_oDefaultPauseName, value, false);
}

void UniTime::Pause(bool a_bPause, bool a_bStackUpSamePause) {
    Pause(mc_oDefaultPauseName, a_bPause, a_bStackUpSamePause);
}

void UniTime::Pause(const std::string& a_rPauseName, bool a_bPause, bool a_bStackUpSamePause) {
    if (UniTime* instance = GetOrCreateInstance())
        instance->PushOrPop(a_rPauseName, a_bPause, a_bStackUpSamePause);
}

bool UniTime::IsTheCurrentPauseName(const std::string& a_rPauseName) {
    UniTime* instance = GetOrCreateInstance();
    // Only the top of the stack counts: after pausing A and then B, A matches again once B is
    // released.
    return instance && instance->paused && !instance->pauseNamesStack.empty() &&
           instance->pauseNamesStack.back() == a_rPauseName;
}

bool UniTime::ContainsTheCurrentPauseName(const std::vector<std::string>& a_rPauseNames) {
    UniTime* instance = GetOrCreateInstance();
    if (!instance || !instance->paused || instance->pauseNamesStack.empty())
        return false;
    return std::find(a_rPauseNames.begin(), a_rPauseNames.end(), instance->pauseNamesStack.back()) !=
           a_rPauseNames.end();
}

void UniTime::PushOrPop(const std::string& name, bool pause, bool stackUpSamePause) {
    auto removeLast = [this, &name] {
        auto last = std::find(pauseNamesStack.rbegin(), pauseNamesStack.rend(), name);
        if (last == pauseNamesStack.rend())
            return false;
        // A reverse iterator's base() lies one element further on, so next() is needed to erase
        // the match itself.
        pauseNamesStack.erase(std::next(last).base());
        return true;
    };
    if (pause) {
        // Without stacking the name moves to the top: A, B plus A becomes B, A. With stacking it
        // becomes A, B, A and A needs two releases.
        if (!stackUpSamePause)
            removeLast();
        pauseNamesStack.push_back(name);
        paused = true;
        ReportPauseChange(true);
        return;
    }
    const bool found = removeLast();
    if (!pauseNamesStack.empty()) {
        // Still paused, but the current name may have changed, so listeners are told again.
        // Releasing a name that is not on the stack reports nothing.
        if (found)
            ReportPauseChange(true);
        return;
    }
    paused = false;
    if (found)
        ReportPauseChange(false);
}

void UniTime::ReportPauseChange(bool value) {
    // The scale is set before the event, so listeners already see it. Resuming sets 1, not
    // whatever scale was in force before the pause.
    engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
    if (onPause.ListenerCount() > 0)
        onPause.Raise(value);
}

void UniTime::Awake() {
    engine::ClaimInstance(ms_oInstance, this, engine::InstancePolicy::FirstStaysLogged);
}

void UniTime::Update() {
    float frameDelta = engine::Time::deltaTime();
    if (paused) {
        // Repeated every paused frame, so a scale set by other code does not outlast the next
        // Update.
        engine::Time::SetTimeScale(0.0f);
        frameDelta = engine::Time::realtimeSinceStartup() - lastUpdateRealTime;
    }
    // With the default limit, a 2 second stall yields 0.1.
    deltaTime = std::min(frameDelta, maxDeltaTime);
    // Stored on unpaused frames too, so the first paused frame measures one frame and not the
    // whole time since the last pause.
    lastUpdateRealTime = engine::Time::realtimeSinceStartup();
}

void UniTime::OnDestroy() {
    // A rejected duplicate leaves the time scale to the registered one.
    if (ms_oInstance.get() != this)
        return;
    ms_oInstance.reset();
    // Destroying the component during a pause would otherwise leave the engine's time stopped.
    engine::Time::SetTimeScale(1.0f);
}

void UniTime::OnApplicationQuit() {
    ms_bApplicationEnd = true;
}

} // namespace UniTime
