#pragma once
// A real HTTP server on 127.0.0.1 (port chosen by the system), run on its own
// thread for the length of a test. Handlers that wait ("/hang", "/held",
// "/together") are let go by Release() or when the server stops.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace nettest {

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // Lets every waiting handler answer.
    void Release();
    // How many "/together" requests have arrived.
    int Arrived();

    // Requests that must arrive together before any is answered.
    static constexpr int TOGETHER = 4;

private:
    // Waits until released (or `limit` passes); true when released.
    bool WaitForRelease(std::chrono::seconds limit);

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    int together = 0;
};

} // namespace nettest
