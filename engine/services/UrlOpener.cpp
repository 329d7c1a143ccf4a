/*
 * Checks an address, writes it to the journal and, when switched on, starts an external program
 * with it. OpenURL and the setters reach the engine's one opener through Current; started
 * processes are remembered in children and collected at the start of later frames.
 */
#include "engine/services/UrlOpener.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

UrlOpener& UrlOpener::Current() {
    return Engine::Current().System<UrlOpener>();
}

bool UrlOpener::IsAllowed(const std::string& url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return false;
    std::size_t separator = url.find("://");
    if (separator == std::string::npos || separator == 0 || separator + 3 >= url.size())
        return false;
    std::string scheme = url.substr(0, separator);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https" || scheme == "market";
}

void UrlOpener::OpenURL(const std::string& url) {
    if (!IsAllowed(url)) {
        LogWarning(Str("OpenURL refused '", url, "': only http, https and market addresses are opened"));
        return;
    }
    if (!Engine::Exists()) {
        LogWarning(Str("OpenURL '", url, "' dropped: no engine is running"));
        return;
    }
    Engine::Current().Journals().Write("urls", {{"url", url}});
    UrlOpener& opener = Current();
    if (opener.openInBrowser)
        opener.Launch(url);
}

void UrlOpener::SetOpenInBrowser(bool open) {
    Current().openInBrowser = open;
}

void UrlOpener::SetBrowserProgram(std::string program) {
    Current().program = std::move(program);
}

void UrlOpener::Launch(const std::string& url) {
    // The argument list takes pointers to mutable characters, hence the copies.
    std::string programCopy = program;
    std::string urlCopy = url;
    char* argv[] = {programCopy.data(), urlCopy.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message is built from that and not from
    // errno.
    int failed = posix_spawnp(&pid, programCopy.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        LogError(Str("OpenURL: cannot start '", program, "': ", std::strerror(failed)));
        return;
    }
    children.push_back(pid);
}

void UrlOpener::Reap() {
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        // WNOHANG keeps the frame from waiting: 0 means still running and the pid stays. ECHILD
        // means there is no such child left to collect, so the pid is dropped too.
        pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

void UrlOpener::BeginFrame() {
    if (!children.empty())
        Reap();
}

UrlOpener::~UrlOpener() {
    Reap();
}

} // namespace engine
