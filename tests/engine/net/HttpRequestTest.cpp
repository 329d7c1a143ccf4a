/*
 * Drives HttpRequest against a local server over real sockets. A test starts its requests, calls
 * StepUntil so that frames and a little real time pass, then reads result, error, status code and
 * body. Requests are held through shared_ptr, and that ownership matters: dropping the last one
 * aborts the transfer. The server's waiting handlers keep a request in flight, which lets the
 * tests look at progress, timeouts, release and engine shutdown half-way.
 */
#include "LocalHttpServer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpSystem.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using engine::Engine;
using engine::HttpOptions;
using engine::HttpRequest;
using Result = engine::HttpRequest::Result;

namespace {

// Runs frames (with a little real time between them, for the sockets) until
// `done` holds or 10 real seconds pass. Answers whether it held.
bool StepUntil(Engine& engine, const std::function<bool()>& done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the clock, so one that already holds succeeds without running
    // a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        engine.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool AllDone(const std::vector<std::shared_ptr<HttpRequest>>& requests) {
    for (const auto& request : requests)
        if (!request->isDone())
            return false;
    return true;
}

class HttpRequestTest : public ::testing::Test {
protected:
    // The engine goes first, so its connections are closed before the server stops.
    nettest::LocalHttpServer server;
    Engine engine;
};

TEST_F(HttpRequestTest, FetchesTextAndImage) {
    auto text = HttpRequest::Get(server.Url("/text"));
    auto image = HttpRequest::GetTexture(server.Url("/image.png"));
    auto notImage = HttpRequest::GetTexture(server.Url("/text"));
    EXPECT_FALSE(text->isDone());
    ASSERT_TRUE(StepUntil(engine, [&] { return AllDone({text, image, notImage}); }));

    EXPECT_EQ(text->result(), Result::Success);
    EXPECT_EQ(text->error(), "");
    EXPECT_EQ(text->responseCode(), 200);
    EXPECT_EQ(text->text(), "hello world");
    EXPECT_FLOAT_EQ(text->progress(), 1.0f);

    ASSERT_EQ(image->result(), Result::Success) << image->error();
    ASSERT_TRUE(image->texture());
    EXPECT_EQ(image->texture()->width(), 2);
    EXPECT_EQ(image->texture()->height(), 2);
    // Row 0 is the bottom of the image.
    EXPECT_EQ(image->texture()->GetPixel32(0, 1).r, 255);
    // The picture is 2x2: red top left, green top right, blue bottom left. An image loaded upside
    // down would swap red and blue.
    EXPECT_EQ(image->texture()->GetPixel32(1, 1).g, 255);
    EXPECT_EQ(image->texture()->GetPixel32(0, 0).b, 255);
    EXPECT_EQ(image->texture()->GetPixel32(0, 0).r, 0);

    // A body that is not an image is an error, not a crash.
    EXPECT_EQ(notImage->result(), Result::DataProcessingError);
    EXPECT_EQ(notImage->error(), "the image is refused: not a PNG or JPEG image");
    EXPECT_FALSE(notImage->texture());
}

// The picture has a side of 2 and 4 pixels in all, so each option set is one below what it needs.
// The full messages are compared because the decoder's own reason must reach the caller.
TEST_F(HttpRequestTest, AnImageOverTheCallersCapsIsRefusedWithTheDecodersReason) {
    HttpOptions narrow;
    narrow.maxSide = 1;
    HttpOptions few;
    few.maxPixels = 3;
    auto tooWide = HttpRequest::GetTexture(server.Url("/image.png"), narrow);
    auto tooMany = HttpRequest::GetTexture(server.Url("/image.png"), few);
    ASSERT_TRUE(StepUntil(engine, [&] { return AllDone({tooWide, tooMany}); }));
    EXPECT_EQ(tooWide->result(), Result::DataProcessingError);
    EXPECT_EQ(tooWide->error(), "the image is refused: an image of 2x2 is refused (largest side 1)");
    EXPECT_EQ(tooMany->error(), "the image is refused: an image of 2x2 is refused (at most 3 pixels)");
    EXPECT_FALSE(tooWide->texture());
}

// Runs all the failures at once and checks them by index. The code tells how far the answer came:
// a body cut short or over the cap still has status 200, while a request that got no answer has 0.
TEST_F(HttpRequestTest, FailuresEndWithAnError) {
    HttpOptions smallCap;
    smallCap.maxBytes = 1000;
    // Far below the 20 seconds for which the server holds /hang, so the client's timeout ends the
    // request first.
    HttpOptions shortTimeout;
    shortTimeout.timeoutSeconds = 0.3f;
    struct Case {
        const char* name;
        std::string url;
        HttpOptions options;
        Result result;
        long code;
    };
    // /big and /big-chunked both carry 4000 bytes against a cap of 1000. The first announces its
    // length; the second does not, so there the excess shows only while the body arrives.
    const std::vector<Case> cases = {
        {"not found", server.Url("/missing"), {}, Result::ProtocolError, 404},
        {"closed half-way", server.Url("/half"), {}, Result::ConnectionError, 200},
        {"over the cap, length known", server.Url("/big"), smallCap, Result::DataProcessingError, 200},
        {"over the cap, chunked", server.Url("/big-chunked"), smallCap, Result::DataProcessingError, 200},
        {"never answers", server.Url("/hang"), shortTimeout, Result::ConnectionError, 0},
        {"nobody listening", "http://127.0.0.1:1/", {}, Result::ConnectionError, 0},
    };
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (const Case& c : cases)
        requests.push_back(HttpRequest::Get(c.url, c.options));
    ASSERT_TRUE(StepUntil(engine, [&] { return AllDone(requests); }));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(requests[i]->result(), cases[i].result);
        EXPECT_EQ(requests[i]->responseCode(), cases[i].code);
        EXPECT_FALSE(requests[i]->error().empty());
        // Within this table, going over the cap is the only cause of a DataProcessingError, so the
        // flag must agree with the result.
        EXPECT_EQ(requests[i]->bodyOverLimit(), cases[i].result == Result::DataProcessingError);
    }
    // An error status does not discard the body.
    EXPECT_EQ(requests[0]->text(), "not here");
    EXPECT_LE(requests[2]->bytes().size(), 1000u);
    EXPECT_LE(requests[3]->bytes().size(), 1000u);
    // Leaving out the first letter matches the message with a capital or a small one.
    EXPECT_NE(requests[4]->error().find("imed out"), std::string::npos) << requests[4]->error();
}

// /together answers 200 only when four requests wait at once. Sent one by one, the first would
// wait out its 10 seconds and get a 503.
TEST_F(HttpRequestTest, SeveralAtOnceWhileFramesGoOn) {
    std::vector<std::shared_ptr<HttpRequest>> together;
    for (int i = 0; i < nettest::LocalHttpServer::TOGETHER; ++i)
        together.push_back(HttpRequest::Get(server.Url("/together")));
    auto held = HttpRequest::Get(server.Url("/held"));

    // Frames run while the server holds half of one body; the others are
    // answered only because all of them are in flight at once.
    ASSERT_TRUE(StepUntil(engine, [&] { return AllDone(together) && held->progress() >= 0.5f; }));
    for (const auto& request : together) {
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_EQ(request->text(), "together");
    }
    std::int64_t before = engine.TimeData().frameCount;
    engine.StepFrames(10);
    EXPECT_EQ(engine.TimeData().frameCount, before + 10);
    EXPECT_FALSE(held->isDone());
    EXPECT_FLOAT_EQ(held->progress(), 0.5f);

    server.Release();
    ASSERT_TRUE(StepUntil(engine, [&] { return held->isDone(); }));
    EXPECT_EQ(held->result(), Result::Success);
    EXPECT_EQ(held->bytes().size(), 1000u);
}

TEST_F(HttpRequestTest, AddressRules) {
    auto file = std::filesystem::temp_directory_path() / ("http-test-" + std::to_string(::getpid()) + ".txt");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the request reads it.
    std::ofstream(file) << "from a file";
    HttpOptions fileAllowed;
    fileAllowed.allowFile = true;
    const std::string fileUrl = "file://" + file.string();
    struct Case {
        std::string url;
        HttpOptions options;
        Result result;
    };
    // The first two rows differ in allowFile alone, which shows that file addresses are refused by
    // default.
    const std::vector<Case> cases = {
        {fileUrl, fileAllowed, Result::Success},
        {fileUrl, {}, Result::ConnectionError},
        {"file:///no/such/file.txt", fileAllowed, Result::ConnectionError},
        {"ftp://127.0.0.1/x", {}, Result::ConnectionError},
        {"http://127.0.0.1/a b", {}, Result::ConnectionError},
        {"no scheme", {}, Result::ConnectionError},
        {"", {}, Result::ConnectionError},
    };
    std::vector<std::shared_ptr<HttpRequest>> requests;
    // Capturing starts before the requests, so a refusal logged while Get is still running is seen
    // too.
    engine::LogCapture log;
    for (const Case& c : cases)
        requests.push_back(HttpRequest::Get(c.url, c.options));
    ASSERT_TRUE(StepUntil(engine, [&] { return AllDone(requests); }));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        EXPECT_EQ(requests[i]->result(), cases[i].result) << requests[i]->error();
        EXPECT_EQ(requests[i]->error().empty(), cases[i].result == Result::Success);
    }
    EXPECT_EQ(requests[0]->text(), "from a file");
    EXPECT_NE(requests[1]->error().find("file://"), std::string::npos);
    EXPECT_TRUE(log.Contains("refused"));
    std::filesystem::remove(file);
}

class Fetcher : public engine::Behaviour {
public:
    std::string url;
    std::string got;
    // -1 until the routine has finished. It is set last, so once it is 0 or more, got is filled
    // too.
    std::int64_t doneFrame = -1;
    void Start() override { StartRoutine(Fetch()); }
    engine::Routine Fetch() {
        auto request = HttpRequest::Get(url);
        // The local shared_ptr lives in the routine while it waits and keeps the request from
        // being aborted.
        co_await request->Wait();
        got = request->error().empty() ? request->text() : request->error();
        doneFrame = engine::Engine::Current().TimeData().frameCount;
    }
};

TEST_F(HttpRequestTest, RoutineAwaitsTheRequest) {
    engine::Ref<Fetcher> fetcher;
    engine.RegisterScene("s", [&] {
        auto* go = engine::GameObject::Create("fetcher");
        fetcher = go->AddComponent<Fetcher>();
        // The url is set after AddComponent returns, so Start must run later than that for Fetch
        // to see it.
        fetcher->url = server.Url("/text");
    });
    engine.LoadSceneNow("s");
    ASSERT_TRUE(StepUntil(engine, [&] { return fetcher->doneFrame >= 0; }));
    EXPECT_EQ(fetcher->got, "hello world");
}

TEST_F(HttpRequestTest, AReleasedRequestIsAborted) {
    // The returned pointer dies at the end of this statement, so only the second request may still
    // count as active.
    HttpRequest::Get(server.Url("/hang")); // nobody keeps it
    auto kept = HttpRequest::Get(server.Url("/hang"));
    engine.StepFrames(2);
    EXPECT_EQ(engine.System<engine::HttpSystem>().ActiveCount(), 1u);
    EXPECT_FALSE(kept->isDone());
}

// Has its own engine instead of the fixture's, as it must be destroyed in the middle of the test.
// The request outlives it and must end with an error, or a caller still holding it would wait
// forever.
TEST(HttpRequestEngineTest, StoppingTheEngineFailsRequestsInFlight) {
    nettest::LocalHttpServer server;
    std::shared_ptr<HttpRequest> request;
    {
        Engine engine;
        request = HttpRequest::Get(server.Url("/hang"));
        engine.StepFrames(2);
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_FALSE(request->error().empty());
}

} // namespace
