/*
 * Drives a connection checker against a local HTTP server and judges it by its log lines, its flag
 * and the requests that reach the server. Two clocks are in play: engine time moves only when a
 * test steps frames, while sockets need real time. Tests therefore use RealTimeUntil to let
 * traffic through and Seconds to cross the checker's long waits quickly. Time limits are mostly
 * pinned from both sides, with one check before the limit and one just after.
 */
#include "helpers/InternetConnectionChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpSystem.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace {

using helpers::InternetConnectionChecker;

// A real server on 127.0.0.1: "/ok" answers, "/fail" answers 500, "/stall"
// never answers, "/partial" sends 600 of 1000 bytes and stops. Held
// handlers are let go when the server stops.
class ProbeServer {
public:
    // The thread starts in the constructor body, when the members its handlers use, mutex and
    // condition included, already exist. The system picks the port, so Url is usable only after
    // binding, and the closing loop holds the test back until the server is running.
    ProbeServer() {
        server.Get("/ok", [this](const httplib::Request&, httplib::Response& res) {
            ++arrivals;
            res.set_content("ok", "text/plain");
        });
        server.Get("/fail", [this](const httplib::Request&, httplib::Response& res) {
            ++arrivals;
            res.status = 500;
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            ++arrivals;
            Hold();
            res.set_content("late", "text/plain");
        });
        server.Get("/partial", [this](const httplib::Request&, httplib::Response& res) {
            ++arrivals;
            // The provider is first asked at offset 0 and sends 600 bytes. The next call, at
            // offset 600, holds the connection open with 400 bytes owed, then returns false to
            // cancel the response.
            res.set_content_provider(1000, "text/plain",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset == 0) {
                                             const std::string part(600, 'x');
                                             sink.write(part.data(), part.size());
                                             return true;
                                         }
                                         Hold();
                                         return false;
                                     });
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ProbeServer() {
        {
            // Set under the mutex so that a handler between testing the flag and going to sleep
            // can't miss the wake-up. Handlers must be let go before stop and join, or the join
            // would wait for them until their 60 seconds run out.
            std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // Raised on the server's threads and read by the test thread, hence atomic. It is counted
    // before a handler holds, so stalled requests count too.
    std::atomic<int> arrivals{0};

private:
    void Hold() {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(60), [this] { return released; });
    }
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
};

struct InternetConnectionCheckerTest : ::testing::Test {
    ProbeServer server;
    engine::Engine engine; // goes first: its connections close before the server stops
    engine::LogCapture log;
    InternetConnectionChecker* checker = nullptr;
    // Highest number of active requests seen after a step made through Frame; 1 means no overlap
    // was seen between probes.
    std::size_t mostInFlight = 0;

    InternetConnectionCheckerTest() {
        engine::LogSettings::SetForced(true);
        engine.RegisterScene("Probe", [] {});
        engine.LoadSceneNow("Probe");
    }

    void Place(const std::string& path) {
        checker = engine::GameObject::Create("Checker")->AddComponent<InternetConnectionChecker>();
        checker->URL = server.Url(path);
        Frame(1.0f / 30.0f);
    }
    void Frame(float seconds) {
        engine.Step(seconds);
        if (auto* http = engine.FindSystem<engine::HttpSystem>())
            mostInFlight = std::max(mostInFlight, http->ActiveCount());
    }
    // Frames of a millisecond, with real time for the sockets, until `done` or 10 real seconds.
    bool RealTimeUntil(const std::function<bool()>& done) {
        // Each turn steps 1 ms and sleeps at least 1 ms, so engine time doesn't outrun real time
        // here and a quick answer barely moves the checker's timers.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            Frame(0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void Seconds(float seconds) {
        // Never sleeps, so seconds of engine time pass almost at once. Only whole frames are
        // stepped, so the total can overshoot by about one frame, 0.03 s.
        for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f)
            Frame(1.0f / 30.0f);
    }
    int Results(const char* value) const {
        int n = 0;
        for (const auto& line : log.Lines())
            n += line.text == std::string("Has internet connection = ") + value;
        return n;
    }
};

TEST_F(InternetConnectionCheckerTest, AnsweringServerLogsTrueAndProbesAgainFiveSecondsLater) {
    Place("/ok");
    EXPECT_TRUE(checker->HasInternet()); // before the first result
    ASSERT_TRUE(RealTimeUntil([&] { return Results("True") == 1; }));
    EXPECT_TRUE(checker->HasInternet());
    // 4.8 s stays short of the five-second pause and 4.8 + 0.3 = 5.1 s passes it, so the second
    // probe must start in between.
    Seconds(4.8f);
    EXPECT_EQ(server.arrivals, 1);
    Seconds(0.3f);
    ASSERT_TRUE(RealTimeUntil([&] { return Results("True") == 2; }));
    EXPECT_EQ(server.arrivals, 2);
    EXPECT_EQ(mostInFlight, 1u);
}

// The address comes from the scene; a checker placed without one probes nothing.
TEST_F(InternetConnectionCheckerTest, WithoutAnAddressNothingIsProbed) {
    checker = engine::GameObject::Create("Checker")->AddComponent<InternetConnectionChecker>();
    EXPECT_EQ(checker->URL, "");
    Seconds(6.0f);
    EXPECT_TRUE(log.Contains("InternetConnectionChecker: no address to probe; the flag stays true"));
    EXPECT_EQ(Results("True") + Results("False"), 0);
    EXPECT_EQ(server.arrivals, 0);
    EXPECT_TRUE(checker->HasInternet());
}

TEST_F(InternetConnectionCheckerTest, FailingServerLogsFalse) {
    Place("/fail");
    // A 500 is an answer from a reachable server, yet it counts as no connection.
    ASSERT_TRUE(RealTimeUntil([&] { return Results("False") == 1; }));
    EXPECT_FALSE(checker->HasInternet());
}

TEST_F(InternetConnectionCheckerTest, SilentServerIsGivenUpAfterTenSecondsAndAborted) {
    Place("/stall");
    ASSERT_TRUE(RealTimeUntil([&] { return server.arrivals == 1; }));
    Seconds(9.8f);
    EXPECT_TRUE(checker->HasInternet());
    EXPECT_EQ(Results("False"), 0);
    Seconds(0.3f);
    EXPECT_EQ(Results("False"), 1);
    EXPECT_FALSE(checker->HasInternet());
    EXPECT_EQ(engine.FindSystem<engine::HttpSystem>()->ActiveCount(), 0u); // aborted

    // The give-up came about 0.1 s ago, so this reaches 4.9 s of the five-second pause. The real
    // sleep gives a request sent too early time to reach the server before arrivals is read.
    Seconds(4.8f);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Frame(0.001f);
    EXPECT_EQ(server.arrivals, 1);
    Seconds(0.3f);
    ASSERT_TRUE(RealTimeUntil([&] { return server.arrivals == 2; })); // the next probe
    EXPECT_EQ(mostInFlight, 1u);
}

TEST_F(InternetConnectionCheckerTest, HalfDoneRequestIsGivenUpAfterThirtySecondsOfRealTime) {
    Place("/partial");
    ASSERT_TRUE(RealTimeUntil([&] { return server.arrivals == 1; }));
    for (int i = 0; i < 200; ++i) { // real time for the first bytes to arrive
        Frame(0.001f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The 200 short frames added 0.2 s, so the two checks fall at about 20.2 s and 30.2 s of
    // engine time.
    Seconds(20.0f); // past half of its bytes: the 10-second rule waits on
    EXPECT_EQ(Results("False"), 0);
    Seconds(10.0f);
    EXPECT_EQ(Results("False"), 1);
    EXPECT_EQ(engine.FindSystem<engine::HttpSystem>()->ActiveCount(), 0u);
}

} // namespace
