#pragma once
// Polls a web page and keeps a has-internet flag: one GET, then 5 seconds
// (scaled) of rest, for the component's whole life. A request is given up
// after 10 seconds (scaled) while it is at most half done, or after 30
// seconds of real time whatever its progress; a request given up is aborted,
// and only one is ever in flight. The flag is true until the first result.
// Kept across scene loads.
#include "helpers/SceneSingleton.h"

#include "engine/core/Routine.h"

#include <string>

namespace helpers {

class InternetConnectionChecker : public SceneSingleton<InternetConnectionChecker> {
public:
    static constexpr const char* CLASS_NAME = "InternetConnectionChecker";
    static constexpr float PAUSE_SECONDS = 5.0f;
    static constexpr float SLOW_REQUEST_SECONDS = 10.0f;
    static constexpr float REAL_TIME_LIMIT_SECONDS = 30.0f;

    InternetConnectionChecker();

    // The probe address, set by the scene that places the checker (from the
    // hub's configuration value "internetCheckUrl"); without one nothing is
    // probed.
    std::string URL;

    bool HasInternet() const { return hasInternet; }

    void Start() override;

protected:
    bool OrderKeepAcrossScenes() const override { return true; }

private:
    engine::Routine ProbeForever();
    engine::Routine Probe();

    bool hasInternet = true;
};

} // namespace helpers
