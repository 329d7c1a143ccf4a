/*
 * Serves fixed replies from httplib handlers on a background thread, several of them built to
 * stall or break off. The constructor adds the routes, binds to a free port, starts the thread and
 * returns once the server runs; the destructor lets waiting handlers go, stops the server and
 * joins. Handlers run on the server's threads while the test calls in from its own, so released
 * and together are touched only under the mutex, and changed wakes whoever waits on either.
 */
#include "LocalHttpServer.h"

#include "TestImage.h"

namespace nettest {

LocalHttpServer::LocalHttpServer() {
    server.Get("/text",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("hello world", "text/plain"); });
    server.Get("/image.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(reinterpret_cast<const char*>(TEST_PNG), sizeof(TEST_PNG), "image/png");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(4000, 'x'), "text/plain");
    });
    server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
        // Called again and again with a growing offset: eight parts of 500 bytes, then done() at
        // 4000. No total length is announced.
        res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= 4000) {
                sink.done();
                return true;
            }
            std::string part(500, 'y');
            return sink.write(part.data(), part.size());
        });
    });
    // Promises 1000 bytes, sends 500 and hangs up.
    server.Get("/half", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(1000, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            // The second call comes with offset 500; returning false there breaks the connection
            // with half the body missing.
            if (offset > 0)
                return false;
            std::string part(500, 'h');
            return sink.write(part.data(), part.size());
        });
    });
    // Accepts the request and says nothing until released.
    server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
        WaitForRelease(std::chrono::seconds(20));
        res.set_content("late", "text/plain");
    });
    // Sends half of a 1000-byte body, the rest once released.
    server.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(1000, "text/plain", [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset >= 500 && !WaitForRelease(std::chrono::seconds(20)))
                return false;
            std::string part(500, 'd');
            return sink.write(part.data(), part.size());
        });
    });
    // Answers only once TOGETHER of them are in flight at the same time.
    server.Get("/together", [this](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex);
        ++together;
        changed.notify_all();
        // Waiting gives up the mutex, so the others can come in and count themselves. The count is
        // never lowered: after the fourth arrival, later requests are answered at once.
        bool all = changed.wait_for(lock, std::chrono::seconds(10), [this] { return together >= TOGETHER; });
        res.status = all ? 200 : 503;
        res.set_content(all ? "together" : "alone", "text/plain");
    });

    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    // Release comes first: handlers still waiting would otherwise hold up the join for as long as
    // 20 seconds.
    Release();
    server.stop();
    thread.join();
}

void LocalHttpServer::Release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
}

int LocalHttpServer::Arrived() {
    std::lock_guard lock(mutex);
    return together;
}

// Returns at once if Release has already been called, since released is never set back.
bool LocalHttpServer::WaitForRelease(std::chrono::seconds limit) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [this] { return released; });
}

} // namespace nettest
