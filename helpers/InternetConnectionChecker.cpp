/*
 * Runs one endless routine from Start that awaits a probe, then a pause, so probes cannot overlap.
 * Each probe ends by updating hasInternet, which HasInternet reads.
 */
#include "helpers/InternetConnectionChecker.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"

namespace helpers {

using engine::Time;

InternetConnectionChecker::InternetConnectionChecker() = default;

void InternetConnectionChecker::Start() {
    StartRoutine(ProbeForever());
}

engine::Routine InternetConnectionChecker::ProbeForever() {
    if (URL.empty()) {
        engine::LogWarning("InternetConnectionChecker: no address to probe; the flag stays true");
        co_return;
    }
    for (;;) {
        co_await Probe();
        co_await engine::WaitForSeconds{PAUSE_SECONDS};
    }
}

engine::Routine InternetConnectionChecker::Probe() {
    std::shared_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(URL);
    float elapsed = 0.0f;
    float realElapsed = 0.0f;
    while (!request->isDone()) {
        co_await engine::NextFrame{};
        if (request->isDone())
            break;
        elapsed += Time::deltaTime();
        // Real time is counted separately because scaled time stops at a time scale of 0, where
        // the slow test would never trigger.
        realElapsed += Time::unscaledDeltaTime();
        // After 10 scaled seconds, progress of 0.5 gives up, while 0.6 may continue until the
        // real-time limit.
        const bool slow = elapsed >= SLOW_REQUEST_SECONDS && request->progress() <= 0.5f;
        if (slow || realElapsed >= REAL_TIME_LIMIT_SECONDS)
            break;
    }
    // A request given up is not done, so it counts as no connection, just like one that finished
    // with an error.
    hasInternet = request->isDone() && request->error().empty();
    request.reset(); // the last handle: a request still running is aborted
    engine::Log(std::string("Has internet connection = ") + (hasInternet ? "True" : "False"));
}

} // namespace helpers
