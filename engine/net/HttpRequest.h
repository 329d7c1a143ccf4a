#pragma once
// An HTTP GET in flight, shared between its caller and the HttpSystem that
// drives it (std::shared_ptr). The transfer runs on libcurl's multi interface
// and is advanced once a frame, in the BeginFrame phase (1), so a completion
// is visible to Update and to routines of the same frame; no call here ever
// blocks the frame.
//
//     auto request = HttpRequest::Get(url);
//     co_await request->Wait();
//     if (!request->error().empty()) Log(request->error()); else Use(request->text());
//
// A request whose last handle is released before it ends is aborted.
#include "engine/core/Routine.h"
#include "engine/net/HttpOptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,     // refused, timed out, cut off, bad address
        ProtocolError,       // the server answered with a 4xx or 5xx code
        DataProcessingError, // over the size cap, or an image that does not decode
    };

    // Starts a GET of the body as text or bytes.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {});
    // Starts a GET whose body is decoded (PNG or JPEG) into texture() when it
    // arrives; a body that is not an image fails the request.
    static std::shared_ptr<HttpRequest> GetTexture(const std::string& url, const HttpOptions& options = {});

    const std::string& url() const { return address; }
    bool isDone() const { return outcome != Result::InProgress; }
    Result result() const { return outcome; }
    // Empty on success; otherwise why the request failed.
    const std::string& error() const { return errorText; }
    // The HTTP status (0 before the answer and for file:// and failed connections).
    long responseCode() const { return status; }
    // Download progress in [0, 1]; 0 while the size is unknown, 1 when done.
    float progress() const;
    std::size_t downloadedBytes() const { return received; }
    // The body passed the size cap, so the transfer was cut.
    bool bodyOverLimit() const { return overLimit; }

    // The body (also after an HTTP error, when the server sent one).
    const std::vector<std::uint8_t>& bytes() const { return body; }
    std::string text() const { return std::string(body.begin(), body.end()); }
    // The decoded image of a GetTexture request, or null.
    const std::shared_ptr<Texture2D>& texture() const { return image; }

    // For routines: `co_await request->Wait();` resumes once the request is done.
    WaitUntil Wait() const;

    HttpRequest(std::string url, HttpOptions options, bool decodeTexture);

private:
    friend class HttpSystem;
    static std::shared_ptr<HttpRequest> Launch(const std::string& url, const HttpOptions& options, bool texture);
    void Finish(Result result, std::string error);

    std::string address;
    HttpOptions limits;
    bool wantsTexture = false;
    Result outcome = Result::InProgress;
    std::string errorText;
    long status = 0;
    std::size_t received = 0;
    std::int64_t expected = -1;
    bool overLimit = false;
    std::vector<std::uint8_t> body;
    std::shared_ptr<Texture2D> image;
};

} // namespace engine
