#pragma once
// Named, stacked pauses that hold the engine's time scale at 0, and a frame
// delta that keeps running (on real time, clamped) while the game is paused.
// Every entry point is static; the first that needs the component builds it
// on an object named "UniTime". It is not kept across scenes: a scene change
// ends it, and the next call builds a fresh one with an empty stack.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace UniTime {

class UniTime : public engine::Behaviour {
public:
    static const std::string mc_oDefaultPauseName; // ""
    static engine::Event<bool> onPause;

    float maxDeltaTime = 0.1f;

    static float DeltaTime();
    static bool Paused();
    static void SetPaused(bool paused);
    static void Pause(bool a_bPause, bool a_bStackUpSamePause);
    static void Pause(const std::string& a_rPauseName, bool a_bPause, bool a_bStackUpSamePause);
    static bool IsTheCurrentPauseName(const std::string& a_rPauseName);
    static bool ContainsTheCurrentPauseName(const std::vector<std::string>& a_rPauseNames);

    static UniTime* Instance() { return ms_oInstance.get(); }
    // Set when the app quits: no instance is built after it. A new run of
    // the engine in the same process (tests) clears it.
    static bool ApplicationEnd() { return ms_bApplicationEnd; }
    static void SetApplicationEnd(bool ended) { ms_bApplicationEnd = ended; }

    const std::vector<std::string>& PauseNamesStack() const { return pauseNamesStack; }
    bool IsPaused() const { return paused; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static UniTime* GetOrCreateInstance();
    void PushOrPop(const std::string& name, bool pause, bool stackUpSamePause);
    static void ReportPauseChange(bool paused);

    static engine::Ref<UniTime> ms_oInstance;
    static bool ms_bApplicationEnd;

    float deltaTime = 0.0f;
    float lastUpdateRealTime = 0.0f;
    std::vector<std::string> pauseNamesStack;
    bool paused = false;
};

} // namespace UniTime
