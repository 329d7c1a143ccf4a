#pragma once
// Opening addresses outside the program. Every address the program opens
// goes to the "urls" journal as {"url"}; only http, https and the store's
// market:// addresses are accepted, anything else is refused with a log line.
// With SetOpenInBrowser(true) (the --open-urls option) an accepted address is
// also handed to the desktop's opener (xdg-open), started with an argument
// list, never through a shell. One per engine, created on first use.
#include "engine/core/EngineSystem.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

class UrlOpener : public EngineSystem {
public:
    static constexpr const char* DEFAULT_PROGRAM = "xdg-open";

    static void OpenURL(const std::string& url);
    // The scheme is http, https or market and the address holds no space or
    // control character.
    static bool IsAllowed(const std::string& url);

    static void SetOpenInBrowser(bool open);
    // The program given the address as its one argument (tests use a harmless one).
    static void SetBrowserProgram(std::string program);

    ~UrlOpener() override;
    // Reaps openers that have ended.
    void BeginFrame() override;

private:
    static UrlOpener& Current();
    void Launch(const std::string& url);
    void Reap();

    bool openInBrowser = false;
    std::string program = DEFAULT_PROGRAM;
    std::vector<pid_t> children;
};

} // namespace engine
